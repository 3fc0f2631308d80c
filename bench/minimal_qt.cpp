#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The reference for start-up: the least a Qt Widgets program does to show a window of
// rq817-config's size. With --label the window holds one line of text, so that, like
// any window with text, it loads the font database before it is shown; with --button
// it holds one push button, the smallest program that shows a working control.

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(496, 545);
    const QLatin1String mode(argc > 1 ? argv[1] : "");
    if (mode == QLatin1String("--label"))
        (new QLabel(QStringLiteral("Velmorant RQ817 APRS Tracker"), &window))->adjustSize();
    else if (mode == QLatin1String("--button"))
        (new QPushButton(QStringLiteral("Read Config"), &window))->adjustSize();
    window.show();
    return app.exec();
}

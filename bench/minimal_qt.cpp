#include <QApplication>
#include <QLabel>
#include <QWidget>

// With --label the window holds one line of text, so that, like any window with
// text, it loads the font database before it is shown.

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(496, 545);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("--label"))
        (new QLabel(QStringLiteral("Velmorant RQ817 APRS Tracker"), &window))->adjustSize();
    window.show();
    return app.exec();
}

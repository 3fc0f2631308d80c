#include "Backups.h"
#include "Clock.h"
#include "DeferredIconStyle.h"
#include "Interrupt.h"
#include "Language.h"
#include "MainWindow.h"
#include "MessageBoxQuestioner.h"
#include "PortStore.h"
#include "ProgramStart.h"
#include "RecentFiles.h"
#include "SerialDevices.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QTimer>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = rq817::answerCommandLine(arguments))
        return *status;

    auto fonts = rq817::loadFontConfiguration();
    rq817::endPlainlyWithoutDisplay();
    QApplication app(argc, argv);
    rq817::displayReached();
    // The choice was checked before there was a display; an unknown one was refused.
    rq817::installStartLanguage(QCoreApplication::arguments(), rq817::preferencesFilePath(),
                                QLocale::system().uiLanguages());
    const auto file = rq817::fileToOpen(QCoreApplication::arguments());
    if (const int *status = std::get_if<int>(&file)) {
        // Qt's font database lets go of Fontconfig when the application ends: not while
        // it is still being loaded.
        fonts.wait();
        return *status;
    }
    QApplication::setStyle(new rq817::DeferredIconStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("rq817-config"));
    // Lets a Wayland dock match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.rq817.Config"));

    const QString portStore = rq817::portStorePath();
    rq817::SystemSerialDevices devices;
    rq817::SerialDeviceWatch deviceWatch;
    rq817::MessageBoxQuestioner questioner;
    rq817::SystemFileDialogs files;
    rq817::SystemClock clock;

    fonts.wait();
    rq817::MainWindow window({nullptr, devices, questioner, files, &deviceWatch, portStore,
                              [&clock] {
                                  clock.endAllWaits();
                                  QApplication::quit();
                              },
                              rq817::backupFolderPath(), clock, rq817::recentFilesListPath(),
                              rq817::preferencesFilePath()});
    questioner.setParent(&window);
    files.setParent(&window);
    window.show();
    // Once shown, so that a file that cannot be used is said over the window.
    if (const QString path = std::get<QString>(file); !path.isEmpty())
        QTimer::singleShot(0, &window, [&window, path] { window.openSettingsFileAt(path); });
    const rq817::InterruptWatch endOnSignals([&window](int) { window.endOnSignal(); });
    const int status = app.exec();
    // As a shell reports a program the signal ended.
    return endOnSignals.signal() != 0 ? 128 + endOnSignals.signal() : status;
}

#include "MainWindow.h"
#include "MessageBoxQuestioner.h"
#include "PortNames.h"
#include "QtSerialComm.h"
#include "SerialDevices.h"
#include "SettingsFile.h"
#include "WaitMs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rq817-config"));

    const QString settingsFile = rq817::settingsFilePath();
    rq817::QtSerialComm comm(
        [settingsFile](int n) { return rq817::devicePathForPort(n, settingsFile); });
    rq817::SystemSerialDevices devices;
    rq817::MessageBoxQuestioner questioner;

    rq817::MainWindow window({comm, devices, questioner, settingsFile, [] {
                                  rq817::endAllWaits();
                                  QApplication::quit();
                              }});
    questioner.setParent(&window);
    window.show();
    return app.exec();
}

#pragma once

#include <QList>
#include <QString>

namespace rq817 {

class SerialComm;
class WindowControls;
struct SerialDeviceInfo;

// The window's state before it is first shown: the port used last, every list
// filled, the ports that open among COM1 to COM16 offered, CTCSS and the alias
// list disabled. New serial devices get their COMn names first.
void runStartup(WindowControls &window, SerialComm &comm, const QList<SerialDeviceInfo> &devices,
                const QString &settingsFile);

} // namespace rq817

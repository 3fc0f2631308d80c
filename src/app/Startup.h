#pragma once

#include <QList>
#include <QString>

namespace rq817 {

class WindowControls;
struct SerialDeviceInfo;

// The window's state before it is first shown: the port used last, every list
// filled, CTCSS and the alias list disabled.
void runStartup(WindowControls &window, const QString &portStore);

// The rest of start-up, once the system's serial devices are known: new devices get
// their COMn names, then the usable ports among COM1 to COM16 are offered, each with
// its adapter's name where the system knows it (no device is opened to find them).
// The status line stays empty unless no port can be offered.
void offerStartupPorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                       const QString &portStore);

// A fresh look while the window runs, after devices came or went: new devices get
// their names as at start-up, and the port box offers exactly the ports usable now,
// [Ports] entries added meanwhile included; its text stays. Opens no device.
void refreshPorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                  const QString &portStore);

} // namespace rq817

#pragma once

#include "SerialDevices.h"

#include <QList>
#include <QString>

namespace rq817 {

// The ports as start-up sees them, new devices named first: every COMn from COM1 to
// COM16 that names a device, whether it can be used now (or why not, in a few
// words), its device, and the adapter's name, serial number and maker, in aligned
// columns; then the full reason and the fix for each port that is there but cannot
// be used. No device is opened to find out. A sentence when no port names a device.
QString portList(const QList<SerialDeviceInfo> &devices, const QString &portStore);

} // namespace rq817

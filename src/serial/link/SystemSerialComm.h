#pragma once

#include "SerialComm.h"

#include <QString>
#include <functional>
#include <memory>

namespace rq817 {

// The serial link of this system: QtSerialComm, or on Windows PlainSerialComm
// (QSerialPort's Windows reading waits on comm events that not every driver
// raises). A port number becomes a device through `deviceForPort` when it is opened.
std::unique_ptr<SerialComm>
makeSystemSerialComm(std::function<QString(int portNumber)> deviceForPort);

} // namespace rq817

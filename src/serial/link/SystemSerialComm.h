#pragma once

#include "SerialComm.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace rq817 {

// The serial link of this system: QtSerialComm, or on Windows PlainSerialComm
// (QSerialPort's Windows reading waits on comm events that not every driver
// raises). A port number becomes a device through `portEntry` when it is opened: its
// device, empty for an entry that names none, nullopt where there is no entry at all.
std::unique_ptr<SerialComm>
makeSystemSerialComm(std::function<std::optional<QString>(int portNumber)> portEntry);

} // namespace rq817

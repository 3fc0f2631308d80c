/*
 * Builds a QtSerialComm on the lookup as given, so nullopt and empty stay distinct.
 */
#include "QtSerialComm.h"
#include "SystemSerialComm.h"

namespace rq817 {

std::unique_ptr<SerialComm>
makeSystemSerialComm(std::function<std::optional<QString>(int)> portEntry)
{
    return std::make_unique<QtSerialComm>(std::move(portEntry));
}

} // namespace rq817

/*
 * Builds a PlainSerialComm whose lookup gives an empty string both for an empty entry and for
 * none.
 */
#include "PlainSerialComm.h"
#include "SystemSerialComm.h"

namespace rq817 {

std::unique_ptr<SerialComm>
makeSystemSerialComm(std::function<std::optional<QString>(int)> portEntry)
{
    return std::make_unique<PlainSerialComm>(
        [portEntry = std::move(portEntry)](int n) { return portEntry(n).value_or(QString()); });
}

} // namespace rq817

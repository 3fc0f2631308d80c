#include "PlainSerialComm.h"
#include "SystemSerialComm.h"

namespace rq817 {

std::unique_ptr<SerialComm> makeSystemSerialComm(std::function<QString(int)> deviceForPort)
{
    return std::make_unique<PlainSerialComm>(std::move(deviceForPort));
}

} // namespace rq817

#include "PortAccess.h"

namespace rq817 {

std::optional<OpenFailure> obstacleOf(const DevicePathCheck &check)
{
    OpenFailure failure;
    switch (check.kind) {
    case DevicePathCheck::Kind::SerialLine:
        return std::nullopt;
    case DevicePathCheck::Kind::Absent:
        failure.cause = OpenFailure::Cause::Absent;
        break;
    case DevicePathCheck::Kind::NotASerialLine:
        failure.cause = OpenFailure::Cause::NotADevice;
        break;
    case DevicePathCheck::Kind::Unknown:
        failure.systemMessage = check.systemMessage;
        break;
    }
    return failure;
}

} // namespace rq817

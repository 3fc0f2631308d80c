#pragma once

#include <QString>
#include <utility>

namespace rq817 {

// Why a port could not be used, or went out of use, for a front end to act on
// (rq817ctl's exit status); the words that go with it say the same for people.
struct PortFault
{
    enum class Cause {
        Absent,     // no such device: unplugged, a wrong path, no device entered for it
        Permission, // the user may not read and write the device
        Held,       // another program has the port
        Lost,       // the device went away while the port was open
        Stalled,    // the device stopped taking bytes
        Other,      // none of the above: the system's own words say what
    };

    PortFault(Cause cause = Cause::Other, QString holderName = {}, qint64 holderPid = 0,
              QString systemMessage = {})
        : cause(cause)
        , holderName(std::move(holderName))
        , holderPid(holderPid)
        , systemMessage(std::move(systemMessage))
    {
    }

    Cause cause;
    QString holderName;    // Held: the holder's program name, where known
    qint64 holderPid;      // Held: the holder's process, 0 when unknown
    QString systemMessage; // Other: what the system said, where it said anything
};

} // namespace rq817

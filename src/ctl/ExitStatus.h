#pragma once

#include "PortFault.h"

namespace rq817 {

// How rq817ctl ends, for scripts to act on; --help and the README list them. Each
// cause a script may want to tell apart has a number of its own.
enum class ExitStatus {
    Success = 0,
    Different = 1,       // diff: the files differ
    NoMatch = 1,         // symbols: no symbol matches the words
    Usage = 2,           // the command line is wrong
    BadFile = 3,         // a settings file cannot be read, is malformed, or cannot be written;
                         // or standard output cannot be written
    CheckFailed = 4,     // write: a value was refused before anything was sent
    PortFault = 5,       // the port cannot be used for another reason, or was lost or stalled
    NoAnswer = 6,        // read: no answer to the handshake, or the reply was incomplete
    NotAcknowledged = 7, // write: all sent, no acknowledgement or none near the end
    PortDenied = 8,      // the user may not use the port's device
    PortHeld = 9,        // another program has the port
    NoSuchPort = 10,     // no device is entered for the port, or its path reaches none
    ValuesDiffer = 11,   // verify, write --verify: the tracker holds a value other than the
                         // one written
    // A signal stopped a read or a write, and the port is closed: 128 and the signal's
    // number, as a shell reports a program the signal ended.
    HungUp = 129,      // SIGHUP: the terminal was closed
    Interrupted = 130, // SIGINT: Ctrl+C
    Terminated = 143,  // SIGTERM
};

// A port that cannot be used ends with the status of its cause; one lost or stalled,
// or one of no cause of its own, with PortFault.
constexpr ExitStatus exitStatusFor(PortFault::Cause cause)
{
    switch (cause) {
    case PortFault::Cause::Absent:
        return ExitStatus::NoSuchPort;
    case PortFault::Cause::Permission:
        return ExitStatus::PortDenied;
    case PortFault::Cause::Held:
        return ExitStatus::PortHeld;
    case PortFault::Cause::Lost:
    case PortFault::Cause::Stalled:
    case PortFault::Cause::Other:
        break;
    }
    return ExitStatus::PortFault;
}

} // namespace rq817

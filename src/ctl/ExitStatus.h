#pragma once

namespace rq817 {

// How rq817ctl ends, for scripts to act on; --help and the README list them. Each
// cause a script may want to tell apart has a number of its own.
enum class ExitStatus {
    Success = 0,
    Different = 1,       // diff: the files differ
    Usage = 2,           // the command line is wrong
    BadFile = 3,         // a settings file cannot be read, is malformed, or cannot be written;
                         // or standard output cannot be written
    CheckFailed = 4,     // write: a value was refused before anything was sent
    PortFault = 5,       // the port cannot be opened, or was lost or stalled
    NoAnswer = 6,        // read: no answer to the handshake, or the reply was incomplete
    NotAcknowledged = 7, // write: all sent, no acknowledgement
    // A signal stopped a read or a write, and the port is closed: 128 and the signal's
    // number, as a shell reports a program the signal ended.
    HungUp = 129,      // SIGHUP: the terminal was closed
    Interrupted = 130, // SIGINT: Ctrl+C
    Terminated = 143,  // SIGTERM
};

} // namespace rq817

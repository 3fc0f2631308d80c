#pragma once

#include "PortFault.h"
#include "PortStore.h"

#include <QString>
#include <functional>

namespace rq817 {

class Clock;
class SerialComm;

// How opening the tracker's port went.
struct PortOpening
{
    // What stood in the way, in the order the port is set up.
    enum class Failure {
        None,
        LineSettings,     // the port refused the tracker's line
        NotStored,        // the port store holds no port settings (no number for par0, no par5)
        Handshaking,      // par0 is a number no handshaking has, or the port refused it
        PortName,         // par5 has no number after COM
        PortNumber,       // par5's number is not one of COM1 to COM16
        PortStillOpen,    // a port is open, so its number cannot change
        ReceiveThreshold, // the port refused to raise an event for each byte
        InBuffer,         // InBuff is no usable size
        OutBuffer,        // OutBuff is no usable size
        Open,             // the device would not open: `fault` says why
    };

    bool ok = false;
    Failure failure = Failure::None;
    QString message; // plain words naming the port and the reason
    PortFault fault; // the reason as a cause: Other for a failure before the open
};

struct PortOpeningHooks
{
    std::function<void()> resetReceiveMode;              // back to text lines
    std::function<void(const QString &port)> portOpened; // the port (COMn) is open
};

// Configures the port from the port store and opens it: the tracker's line,
// handshaking (par0), port number (par5 from its 4th character), a receive event for
// every byte, buffer sizes (InBuff, OutBuff), open, the portOpened hook, 200 ms
// during which received bytes are handled (on `clock`), then whatever still waits is
// dropped. Stops at the first step that fails; what was done before it stays done.
PortOpening openTrackerPort(SerialComm &comm, const QString &portStore,
                            const PortOpeningHooks &hooks, Clock &clock);

// The same from values at hand, for a run whose choice could not be stored.
PortOpening openTrackerPort(SerialComm &comm, const CommSettings &stored,
                            const PortOpeningHooks &hooks, Clock &clock);

// openTrackerPort()'s steps up to the open: the port is configured and left closed, for the
// write, which opens it itself and sends no handshake.
PortOpening configurePort(SerialComm &comm, const CommSettings &stored,
                          const PortOpeningHooks &hooks);

// openTrackerPort()'s open alone, on a port configurePort() has set up: the write's.
PortOpening openConfiguredPort(SerialComm &comm);

} // namespace rq817

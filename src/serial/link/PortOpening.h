#pragma once

#include "PortFault.h"
#include "SettingsFile.h"

#include <QString>
#include <functional>

namespace rq817 {

class Clock;
class SerialComm;

// How opening the tracker's port went. The steps keep the numbers they had as the
// window's START procedure, which the status texts and tests go by.
struct PortOpening
{
    bool ok = false;
    int failedStep = 0; // the step that failed, 3 to 9; 0 on success
    QString message;    // plain words naming the port and the reason
    PortFault fault;    // the reason as a cause: Other for a step before the open
};

struct PortOpeningHooks
{
    std::function<void()> resetReceiveMode;              // back to text lines
    std::function<void(const QString &port)> portOpened; // the port (COMn) is open
};

// Configures the port from the settings file and opens it: line settings,
// handshaking (par0), port number (par5 from its 4th character), receive threshold,
// binary input, buffer sizes (InBuff, OutBuff), open, the portOpened hook, 200 ms
// during which received bytes are handled (on `clock`), then whatever still waits is
// dropped. Stops at the first step that fails; what was done before it stays done.
PortOpening openTrackerPort(SerialComm &comm, const QString &settingsFile,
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

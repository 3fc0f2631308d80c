#pragma once

#include "SettingsFile.h"

#include <QString>
#include <functional>

namespace rq817 {

class Clock;
class SerialComm;

struct StartResult
{
    bool ok = false;
    int failedStep = 0; // the step that failed, 3 to 9; 0 on success
    QString message;    // plain words naming the port and the reason
};

struct StartHooks
{
    std::function<void()> resetReceiveMode;          // back to text lines
    std::function<void(const QString &)> showStatus; // the status line
};

// Configures the port from the settings file and opens it: line settings,
// handshaking (par0), port number (par5 from its 4th character), receive threshold,
// binary input, buffer sizes (InBuff, OutBuff), open, the connection text, 200 ms
// during which received bytes are handled (on `clock`), then whatever still waits is
// dropped. Stops at the first step that fails; what was done before it stays done.
StartResult START(SerialComm &comm, const QString &settingsFile, const StartHooks &hooks,
                  Clock &clock);

// The same from values at hand, for a run whose choice could not be stored.
StartResult START(SerialComm &comm, const CommSettings &stored, const StartHooks &hooks,
                  Clock &clock);

// START's steps up to the open: the port is configured and left closed, for the
// write, which opens it itself and sends no handshake.
StartResult configurePort(SerialComm &comm, const CommSettings &stored, const StartHooks &hooks);

} // namespace rq817

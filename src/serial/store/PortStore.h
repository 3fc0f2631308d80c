#pragma once

#include "FileError.h"
#include "IniFile.h"
#include "LineSettings.h"

#include <QString>
#include <optional>

// The port store, RUDEdar.ini: the port chosen last with its line settings ([RUDEdar]) and
// the devices of the COMn names ([Ports]). The programs' settings files are JSON (ConfigFile.h).
namespace rq817 {

inline const QString CommSettingsSection = QStringLiteral("RUDEdar");
inline const QString PortsSection = QStringLiteral("Ports");

// RUDEdar.ini in the user's configuration folder, under rq817-config
// (on Linux $XDG_CONFIG_HOME/rq817-config, or ~/.config/rq817-config). Only the programs'
// main() asks for it; everything below is handed the file it works on.
QString portStorePath();

// Stores the entries as text in `portStore` under par5, par4, par1, par3, par2, par0,
// InBuff, OutBuff, in that order, in one write: all of them or, when it fails (the
// outcome says why), none. Any text the file can hold, as a hand edit may leave it.
FileOutcome writeCommSettings(const QString &portStore, const QString &portNo,
                              const QString &baudRate, const QString &stopBits,
                              const QString &parity, const QString &dataBits,
                              const QString &flowControl, const QString &inBuff,
                              const QString &outBuff);

// What openTrackerPort() configures the port from, the keys par5, par0, InBuff and
// OutBuff, read once. The numbers are nullopt where the file holds no number (a
// missing entry, a hand-typed word); what they are is judged when the port is set up,
// which names the value it refuses.
struct CommSettings
{
    QString port;                      // par5 as it stands: "COM3", or "COMx" typed by hand
    std::optional<int> handshaking;    // par0: a code of Handshaking, or one it lacks
    std::optional<int> inBufferBytes;  // InBuff
    std::optional<int> outBufferBytes; // OutBuff
};

// The entries as `portStore` holds them.
CommSettings readCommSettings(const QString &portStore);
// The same from a reading of it made already.
CommSettings commSettingsOf(const IniSnapshot &portStore);

// What storePortChoice() stores for `port`: no flow control, 2048-byte buffers.
CommSettings commSettingsFor(const QString &port);

// Stores `port` with the tracker's line (TrackerLine), no flow control and 2048-byte
// buffers, ready for openTrackerPort(), in one write. `after`, where given, gets the
// file as it holds them afterwards (written or not), the port settings and the
// devices of [Ports] with them, without reading it again.
FileOutcome storePortChoice(const QString &portStore, const QString &port,
                            IniSnapshot *after = nullptr);

} // namespace rq817

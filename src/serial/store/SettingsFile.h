#pragma once

#include "FileError.h"

#include <QString>

namespace rq817 {

inline const QString SettingsSection = QStringLiteral("RUDEdar");
inline const QString PortsSection = QStringLiteral("Ports");

// RUDEdar.ini in the user's configuration folder, under rq817-config
// (on Linux $XDG_CONFIG_HOME/rq817-config, or ~/.config/rq817-config). Only the programs'
// main() asks for it; everything below is handed the file it works on.
QString settingsFilePath();

// Stores the port choice and line settings in `settingsFile` under par5, par4, par1,
// par3, par2, par0, InBuff, OutBuff, in that order, in one write: all of them or, when
// it fails (the outcome says why), none.
FileOutcome writeCommSettings(const QString &settingsFile, const QString &portNo,
                              const QString &baudRate, const QString &stopBits,
                              const QString &parity, const QString &dataBits,
                              const QString &flowControl, const QString &inBuff,
                              const QString &outBuff);

// What openTrackerPort() configures the port from: the keys par5, par0, InBuff and OutBuff.
struct CommSettings
{
    QString port;        // "COM3"
    QString flowControl; // "0"
    QString inBuff;      // "2048"
    QString outBuff;     // "2048"
};

// The entries as `settingsFile` holds them; empty texts for missing ones.
CommSettings readCommSettings(const QString &settingsFile);

// What storePortChoice() stores for `port`: no flow control, 2048-byte buffers.
CommSettings commSettingsFor(const QString &port);

// Stores `port` with the fixed line settings (9600 baud, 1 stop bit, no parity,
// 8 data bits, no flow control, 2048-byte buffers), ready for openTrackerPort(), in one write.
FileOutcome storePortChoice(const QString &settingsFile, const QString &port);

} // namespace rq817

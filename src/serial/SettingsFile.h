#pragma once

#include <QString>

namespace rq817 {

inline const QString SettingsSection = QStringLiteral("RUDEdar");
inline const QString PortsSection = QStringLiteral("Ports");

// RUDEdar.ini in the user's configuration folder
// ($XDG_CONFIG_HOME/rq817-config, or ~/.config/rq817-config).
QString settingsFilePath();

// Stores the port choice and line settings under par5, par4, par1, par3, par2,
// par0, InBuff, OutBuff, in that order. Returns false if any write failed.
bool WriteCommSet(const QString &portNo, const QString &baudRate, const QString &stopBits,
                  const QString &parity, const QString &dataBits, const QString &flowControl,
                  const QString &inBuff, const QString &outBuff);

} // namespace rq817

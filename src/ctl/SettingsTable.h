#pragma once

#include "ConfigFile.h"
#include "ValueText.h"

#include <QString>
#include <QStringList>

namespace rq817 {

// A settings file for people: what it says of itself, then every field with its
// frame and the caption the window shows beside it, in aligned columns.
QString settingsTable(const ConfigFile &file);

// One line for each field whose value differs, in the table's order:
// `Callsign: "NOCALL" -> "AB1CDE"`. Empty when none does.
QStringList differences(const SettingsControls &from, const SettingsControls &to);

} // namespace rq817

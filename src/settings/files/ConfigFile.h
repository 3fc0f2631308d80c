#pragma once

#include "TrackerSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

namespace rq817 {

// A tracker's settings kept in a file: JSON, for people to read and edit.
//
//   {
//       "format": "rq817-config settings",
//       "formatVersion": 1,
//       "program": "rq817-config 0.1",
//       "saved": "2026-12-16T21:40:00Z",
//       "trackerVersion": "...",
//       "settings": {
//           "Beep": true,
//           "Callsign": "NOCALL",
//           "DigiEnable": "greyed",
//           "OutputMode": "KISS Out",
//           ...
//       }
//   }
//
// "settings" holds every field of the settings table, under the field's name, with
// the value the window shows: text for the text boxes, the lists and the option
// group (the chosen button's caption), and true, false or "greyed" for
// the check boxes. "trackerVersion" is there when the values came from a read.
// "program", "saved" and "trackerVersion" are for people; a file may leave them out.
struct ConfigFile
{
    TrackerSettings settings;
    QString program;        // what saved it, with its version
    QDateTime saved;        // when, in UTC, to the millisecond; invalid when the file has none
    QString trackerVersion; // the tracker's version text, when the values came from a read
};

// Why a file was refused: one sentence naming the line and, where one is at fault,
// the field.
struct ConfigError
{
    int line = 0; // 1-based; 0 when the file could not be read at all
    std::optional<Field> field;
    QString message;
};

inline constexpr int ConfigFormatVersion = 1;
inline constexpr char ConfigFormatName[] = "rq817-config settings";
// The ending Save proposes: the desktop knows the files by it (and by their "format"),
// so that a double-click opens them in the window.
inline const QString SettingsFileSuffix = QStringLiteral(".rq817.json");

// The programs' version ("1.0.0"), and the window program's name and version as a
// saved file records it.
QString programVersion();
QString programNameAndVersion();

// When a file was saved, as it says so: in UTC, to the millisecond where the time has
// them, to the second otherwise, as files have always said.
QString savedText(const QDateTime &saved);

QByteArray toConfigJson(const ConfigFile &file);

// The whole file or the first fault in it, by line: every field must be there,
// known, of its type and inside its domain (see FieldDomain.h). Texts are taken as
// typing takes them (see TypedText.h): a callsign's letters a to z become
// capitals.
std::variant<ConfigFile, ConfigError> parseConfig(const QByteArray &bytes);

// Only a regular file of at most MaxSettingsFileBytes is read (see RegularFiles.h).
std::variant<ConfigFile, ConfigError> readConfigFile(const QString &path);

// The first value a file could not hold, as "Callsign must be ...": a file holding
// it could not be opened again. nullopt when every value lies inside its domain.
std::optional<QString> unsavableValue(const SettingsControls &settings);

// Writes the file whole or not at all, over any earlier regular file (see
// RegularFiles.h); a full disk leaves the earlier one as it was. An unsavable value is
// refused first. An error text naming the file, or nullopt.
std::optional<QString> writeConfigFile(const QString &path, const ConfigFile &file);

} // namespace rq817

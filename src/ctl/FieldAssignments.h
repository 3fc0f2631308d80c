#pragma once

#include "TrackerSettings.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace rq817 {

// Why a list of changes was not made; the settings stay as they were.
struct AssignmentRefusal
{
    enum class Kind {
        Malformed,    // not NAME=VALUE
        UnknownField, // no field or shortcut of that name
        Refused,      // the value fails a check the window makes
    };
    Kind kind;
    QString name; // the field or shortcut as the settings file names it ("Callsign")
    QString why;  // the end of a sentence about it: "\"AB\": Callsigh must be ..."
};

// What a list of changes made: the notes worth telling (a value the window shows
// greyed out, a position text that is no APRS position, a symbol put into the fixed
// position as well).
struct AssignmentNotes
{
    QStringList notes;
};

// Changes the settings as a user of the window changes them, one "NAME=VALUE" after
// another: NAME is a field of the settings file, in any case, or one of the shortcuts
//   Position=LAT,LON   the fixed position's coordinates, in any form the position
//                      editor takes; its messaging flag, symbol, extension and comment
//                      are kept, and a fixed position that is no APRS position is
//                      refused rather than replaced
//   Locator=JO62qm     the same at the centre of a Maidenhead locator
//   Symbol=/> or car   the symbol table and code, by code or by name, and the fixed
//                      position's symbol
// Check boxes take on or off (also true, false, yes, no, 1, 0, checked, unchecked);
// lists and the output group an item, in any case; text boxes their text as typing
// leaves it. The control rules run on every change, so the enabled states follow. Each
// value is checked as the window checks it, against the field's domain, the box's
// length and key filter and, for a field changed here, the write's checks. The first
// refusal leaves the settings untouched.
std::variant<AssignmentNotes, AssignmentRefusal> applyAssignments(TrackerSettings &settings,
                                                                  const QStringList &assignments);

// The names applyAssignments takes besides the fields'.
inline const QStringList AssignmentShortcuts{QStringLiteral("Position"), QStringLiteral("Locator"),
                                             QStringLiteral("Symbol")};

} // namespace rq817

#pragma once

#include "SettingsControls.h"

#include <QString>
#include <optional>

namespace rq817 {

// The values a field can hold: what the window can show for it and the tracker can
// store. Text boxes take up to their maximum length of characters the tracker can
// take (Latin-1, no control characters; CTCSS, which is never sent, any length),
// the digit boxes digits only; lists take
// one of their items or code-table values (an editable list may also be empty);
// SSID a whole number from 0 to 15, the map-fix offsets one from -45 to 45; check
// boxes checked, unchecked or greyed; the option group one of its buttons.
//
// A write makes further checks of its own (a callsign of at least three
// characters, a four-digit delay time, a frequency in the tracker's form), so a
// value inside its domain may still be refused there.
//
// Why the field's value lies outside its domain, as the end of a sentence that
// begins with the field's name ("must be one of ..."), or nullopt.
std::optional<QString> domainProblem(const SettingsControls &settings, Field f);
// The same for a value on its own: the text of a text box or list, the state of a
// check box or the option group.
std::optional<QString> textDomainProblem(Field f, const QString &text);
std::optional<QString> stateDomainProblem(Field f, int state);

// The values a field takes, in a few words for a tooltip, with what a write asks
// beyond the domain ("3 to 6 letters and digits").
QString allowedValues(Field f);

} // namespace rq817

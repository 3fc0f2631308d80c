#pragma once

#include "SettingsControls.h"

#include <QString>
#include <optional>

namespace rq817 {

// The values a field can hold: whatever the window can show for it, typed or put
// there by a read, so that every read can be saved and opened again. Text boxes take
// Latin-1 without line breaks, up to their maximum length, or up to the 255
// characters a reply line gives the delay time and the two texts, control
// characters included, as a read may show them; the smart-beaconing boxes digits,
// up to three or a number up to 25755 as a read shows it; CTCSS, which the tracker
// does not have, nothing. Lists take one of their items or code-table values (an
// editable list may also be empty); SSID a whole number from -48 to 207 and the
// map-fix offsets one from -80 to 175, every number a byte of the reply can stand
// for. Check boxes are checked, unchecked or greyed; the option group has one of its
// buttons.
//
// A write makes its own checks, each row's WriteCheck (a callsign's fewest characters,
// the delay time's and the frequency's forms, the tracker's ranges of SSID and
// offsets, a symbol), so a value inside its domain may still be refused there.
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

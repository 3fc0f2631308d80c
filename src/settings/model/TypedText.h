#pragma once

#include "FieldTable.h"

#include <QChar>
#include <QString>
#include <optional>

namespace rq817 {

// What typing leaves in a text box, for the box itself and for a text that comes
// from elsewhere (a settings file), so that both take a value alike.

// Whether a key can type the character into a box at all: a box takes the printable
// ones, and a key whose text is a control character (Tab, Enter, Ctrl+A) moves or
// acts instead.
bool typable(QChar c);

// A typed character as the box lets it in: unchanged, as its capital (a to z in the
// callsign), or nullopt when the box drops it (a character no key types; all but the
// digits in a digit box).
std::optional<QChar> typedCharacter(KeyFilter filter, QChar c);

// The text without the blanks (the space character only) at its ends, which the
// trimming boxes lose after every change; tabs and blanks inside stay.
QString withoutEndBlanks(const QString &text);

// A text from a file taken as typing takes it: letters the key filter changes are
// changed, and a trimming box loses its end blanks. Characters the box would drop
// stay, for the field's domain to judge: dropping them unseen would change the
// value behind the user's back, and a read may have put them there.
QString asTyped(Field f, const QString &text);

// A text pasted into a box, taken as typing it would be or refused whole. Blanks a
// copied line carries at its ends (a line break, a tab; in a digit box the space too)
// go unseen, as the box trims them anyway; a character typing could not give (a
// control character, a letter in a digit box) refuses the paste, and so does a text
// longer than `room`, the characters the box has left. Refusing rather than dropping
// the odd character keeps "1,5" from becoming 15 behind the user's back.
struct PastedText
{
    enum class Verdict { Taken, NotTypeable, TooLong };
    Verdict verdict = Verdict::Taken;
    QString text; // what goes into the box when taken
};
PastedText pastedAsTyped(KeyFilter filter, const QString &pasted, qsizetype room);

} // namespace rq817

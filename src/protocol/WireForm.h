#pragma once

#include "FieldTable.h"
#include "WireNumbers.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Conversions between what the window shows and the characters that stand for
// it on the wire. Each mapping serves both directions: commands are built with
// one side, the settings reply is decoded with the other.
namespace rq817::wire {

// List fields with a code table (ItemCode, AliasCode) and the symbol table, whose
// item is its own code (ItemItself). Exact, case-sensitive match.
std::optional<char> codeForValue(Field f, const QString &value);
std::optional<QString> valueForCode(Field f, char code);

// Check fields: 0 -> '0', 1 -> '1'; the greyed state has no wire form.
std::optional<char> checkCode(int state);

// Output mode: button index 0..2 <-> '1'..'3'.
std::optional<char> outputModeCode(int index);
std::optional<int> outputModeIndex(char code);

// SSID: code 48 + value. nullopt when the text is no number or the code leaves 0..255.
std::optional<char> ssidCode(const QString &text);

// Map-fix offsets: code 80 + value, except -16 which travels as '!' (the code of -47).
std::optional<char> mapFixCode(const QString &text);

// Smart beaconing: raw bytes value div 100 and value mod 100; nullopt for no number
// or a value whose bytes leave 0..255 (negative, or above 25599).
std::optional<QByteArray> smartPair(const QString &text);

// The callsign left-aligned and blank-filled to six characters. A longer text is
// returned whole, not cut; a character no byte can carry becomes '?'.
QByteArray paddedCallsign(const QString &callsign);

// Bytes and text convert one to one (Latin-1). nullopt when the text holds a
// character that no single byte can carry.
std::optional<QByteArray> toBytes(const QString &text);
QString fromBytes(const QByteArray &bytes);

} // namespace rq817::wire

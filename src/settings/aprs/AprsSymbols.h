#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace rq817 {

// An APRS symbol as a position report carries it: the table character ('/' primary,
// '\' alternate, or an overlay character 0-9 or A-Z on the alternate table) and the
// symbol code, '!' to '~'.
struct AprsSymbol
{
    QChar table;
    QChar code;
    QString name;                     // short, in plain English, as files and commands take it
    std::optional<int> ssid;          // the SSID the APRS conventions suggest for it, if any
    const char *sourceName = nullptr; // the table's text of the name, to translate it

    // The name in the language installed, for a person to read; the English name
    // where no translation is installed.
    QString displayName() const;

    QString text() const { return QString(table) + code; } // as "/>"
};

// Every symbol of the primary and the alternate table, 94 each, primary first and
// each in code order. Codes the lists leave unused are kept, named "unassigned" or
// "reserved" as the lists have them, so that any code a tracker holds has a name.
const QVector<AprsSymbol> &aprsSymbols();

// The symbol a table and code character name; an overlay character names the
// alternate table's symbol "with overlay X", or the overlay's own meaning where the
// APRS overlay list gives one ("R&" a receive-only IGate). None for characters
// outside the tables.
std::optional<AprsSymbol> symbolFor(QChar table, QChar code);

// The overlays the APRS overlay list gives a meaning of their own, as symbolFor gives
// them.
const QVector<AprsSymbol> &namedOverlays();

// The symbols every word matches, in table order: a word matches a name when the
// name contains it, in any case, and matches a symbol's code when it is that code
// (">") or the table and code ("/>"); codes keep their case, as /k and /K differ.
// A name matches in English and in the language installed.
// Every symbol when no words are given.
QVector<AprsSymbol> findSymbols(const QStringList &words);

} // namespace rq817

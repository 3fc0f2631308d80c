#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

namespace rq817 {

// Gives each standard stream the program was started without (`rq817ctl read >&-`) a
// stand-in that refuses writing as a closed one does: otherwise the next file opened,
// the settings file or the serial port itself, would take its number and receive
// what is printed. Call first thing in main().
void holdClosedStandardStreams();

// Flushes what was printed to `out` and tells, in the system's words, why it did not
// all arrive ("No space left on device"); nullopt when it did, or nothing was printed.
std::optional<QString> unwrittenOutput(QTextStream &out);

} // namespace rq817

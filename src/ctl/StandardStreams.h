#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

namespace rq817 {

// Flushes what was printed to `out` and tells, in the system's words, why it did not
// all arrive ("No space left on device"); nullopt when it did, or nothing was printed.
std::optional<QString> unwrittenOutput(QTextStream &out);

} // namespace rq817

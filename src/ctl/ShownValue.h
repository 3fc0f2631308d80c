#pragma once

#include "Excerpt.h"
#include "WireForm.h"

#include <QString>

namespace rq817 {

// A value from a file or the tracker as rq817ctl prints it: control characters written
// as the settings file's errors write them, so that nothing in it acts on the terminal,
// and bounded. Any value a field holds shows whole, every character escaped; only a
// longer text (the program a file names as its writer) is cut.
inline QString shownValue(const QString &value)
{
    return excerpt(value, 6 * wire::LongestReplyText);
}

} // namespace rq817

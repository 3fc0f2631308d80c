#pragma once

#include <QString>

namespace rq817 {

// The names set and --set take, one a line with the values each takes: the fields of
// a settings file in the window's order, then the shortcuts. The first word of each
// line is the name alone, for shell completion.
QString fieldList();

} // namespace rq817

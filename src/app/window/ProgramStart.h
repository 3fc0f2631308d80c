#pragma once

#include <QStringList>
#include <optional>

namespace rq817 {

// What the window program does before it has a window, so that it never needs a
// display to answer and never aborts for the want of one.
//
// --help and --version print to standard output; an unknown option is a usage error.
// Returns the exit status when the command line was answered, nullopt to go on.
std::optional<int> answerCommandLine(const QStringList &arguments);

// While the application object is made: when no display can be reached, one line on
// standard error and exit status 1 instead of Qt's abort. Call `displayReached()`
// once it stands.
void endPlainlyWithoutDisplay();
void displayReached();

} // namespace rq817

#pragma once

#include <QStringList>
#include <future>
#include <optional>
#include <variant>

namespace rq817 {

// What the window program does before it has a window, so that it never needs a
// display to answer and never aborts for the want of one.
//
// --help and --version print to standard output; an unknown option is a usage error.
// Returns the exit status when the command line was answered, nullopt to go on.
std::optional<int> answerCommandLine(const QStringList &arguments);

// The settings file named on the command line, once the application object has
// taken its own options (-platform xcb ...) out: empty when none is named, the exit
// status of a usage error when more than one is.
std::variant<QString, int> fileToOpen(const QStringList &arguments);

// While the application object is made: when no display can be reached, one line on
// standard error and exit status 1 instead of Qt's abort. Call `displayReached()`
// once it stands.
void endPlainlyWithoutDisplay();
void displayReached();

// Fontconfig reads and parses its whole configuration the first time a font is asked
// for: as much work as everything else before the window shows. Begun on a second
// core while the application object reaches the display, it is done by the time the
// window needs its first font. Wait for it before making the window, or the window
// would read the configuration a second time. Without Fontconfig (Windows, macOS,
// a build that did not find it) there is nothing to begin and the future is ready.
std::future<void> loadFontConfiguration();

} // namespace rq817

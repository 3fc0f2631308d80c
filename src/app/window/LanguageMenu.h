#pragma once

#include <functional>

class QMenu;
class QString;
class QWidget;

namespace rq817 {

// The "Language" menu: "System language", then every language by its own name; the
// choice in force is checked. A choice is spoken at once, without a restart, and
// `chosen` is told its code, or an empty one for the system's language.
QMenu *makeLanguageMenu(QWidget *parent, std::function<void(const QString &)> chosen);

class StatusLine;

// The window's Language menu, for the menu bar, and as the context menu of the
// window's own background and title line, or with Ctrl+L under the title line. The
// choice is remembered in `preferencesFile` (none when it is empty); one that cannot
// be is said in the status line.
QMenu *makeWindowLanguageMenu(QWidget *window, QWidget *background, QWidget *title,
                              const QString &preferencesFile, StatusLine &status);

} // namespace rq817

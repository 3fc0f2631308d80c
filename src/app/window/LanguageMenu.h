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

} // namespace rq817

#pragma once

#include <functional>

class QMenu;
class QString;
class QWidget;

namespace rq817 {

// The "Language" menu: every language by its own name, the one spoken checked. A
// choice is spoken at once, without a restart, and `chosen` is told its code.
QMenu *makeLanguageMenu(QWidget *parent, std::function<void(const QString &)> chosen);

} // namespace rq817

#include "LanguageMenu.h"

#include "Language.h"
#include "Translated.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace rq817 {

QMenu *makeLanguageMenu(QWidget *parent, std::function<void(const QString &)> chosen)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    keepTranslated(
        menu, [menu] { menu->setTitle(QCoreApplication::translate("LanguageMenu", "Language")); });
    auto *group = new QActionGroup(menu);
    for (const QString &code : selectableLanguages()) {
        // Each language in its own words, which no translation changes.
        QAction *action = menu->addAction(languageNativeName(code));
        action->setData(code);
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [code, chosen] {
            if (code != installedLanguage())
                installLanguage(code);
            chosen(code);
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [group] {
        for (QAction *action : group->actions())
            action->setChecked(action->data().toString() == installedLanguage());
    });
    return menu;
}

} // namespace rq817

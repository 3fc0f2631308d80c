#include "LanguageMenu.h"

#include "Language.h"
#include "Translated.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

namespace rq817 {

QMenu *makeLanguageMenu(QWidget *parent, std::function<void(const QString &)> chosen)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto *group = new QActionGroup(menu);
    QAction *system = menu->addAction(QString());
    system->setObjectName(QStringLiteral("SystemLanguage"));
    system->setCheckable(true);
    group->addAction(system);
    keepTranslated(menu, [menu, system] {
        menu->setTitle(QCoreApplication::translate("LanguageMenu", "&Language"));
        system->setText(QCoreApplication::translate("LanguageMenu", "&System language"));
    });
    QObject::connect(system, &QAction::triggered, menu, [chosen] {
        followSystemLanguage(QLocale::system().uiLanguages());
        chosen(QString());
    });
    menu->addSeparator();
    for (const QString &code : selectableLanguages()) {
        // Each language in its own words, which no translation changes.
        QAction *action = menu->addAction(languageNativeName(code));
        action->setData(code);
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [code, chosen] {
            chooseLanguage(code);
            chosen(code);
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [group, system] {
        for (QAction *action : group->actions()) {
            action->setChecked(action == system
                                   ? followsSystemLanguage()
                                   : !followsSystemLanguage() &&
                                         action->data().toString() == installedLanguage());
        }
    });
    return menu;
}

} // namespace rq817

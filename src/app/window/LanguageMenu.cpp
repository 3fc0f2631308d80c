#include "LanguageMenu.h"

#include "Language.h"
#include "StatusLine.h"
#include "Translated.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QShortcut>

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

QMenu *makeWindowLanguageMenu(QWidget *window, QWidget *background, QWidget *title,
                              const QString &preferencesFile, StatusLine &status)
{
    QMenu *menu = makeLanguageMenu(window, [preferencesFile, &status](const QString &code) {
        if (preferencesFile.isEmpty())
            return;
        const FileOutcome kept = code.isEmpty() ? forgetLanguage(preferencesFile)
                                                : rememberLanguage(preferencesFile, code);
        if (kept)
            return;
        // Said in the language just chosen, and again in the next one.
        status.setParts([forgotten = code.isEmpty(), reason = kept.reason()] {
            return (forgotten ? QCoreApplication::translate(
                                    "rq817::MainWindow",
                                    "The next start may still speak the language chosen before: "
                                    "%1")
                              : QCoreApplication::translate(
                                    "rq817::MainWindow",
                                    "The language is not remembered for the next start: %1"))
                .arg(reason);
        });
    });
    for (QWidget *where : {background, title}) {
        where->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(where, &QWidget::customContextMenuRequested, menu,
                         [menu, where](const QPoint &at) { menu->popup(where->mapToGlobal(at)); });
    }
    auto *key = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), window);
    QObject::connect(key, &QShortcut::activated, menu, [menu, title] {
        menu->popup(title->mapToGlobal(title->rect().bottomLeft()));
    });
    return menu;
}

} // namespace rq817

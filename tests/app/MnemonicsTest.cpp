// Alt and a letter reaches one control of a window or dialog, in every language: no
// two of its captions, and no two items of one menu, underline the same letter. Keys
// a tooltip spells are spelt as the language writes them.
#include "AprsSymbols.h"
#include "Language.h"
#include "PositionEditor.h"
#include "SymbolPicker.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

using namespace rq817;
using namespace rq817::test;

namespace {

// The letter a single & marks, in capitals; "&&" is an ampersand. None without one.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return {};
}

// The captions of a group of controls, by the letter they underline.
using Captions = std::map<QChar, QStringList>;

void add(Captions &captions, const QString &text)
{
    const QChar letter = mnemonicOf(text);
    if (!letter.isNull())
        captions[letter] << text;
}

// What Alt reaches inside a window or dialog: its buttons, the labels that lead to a
// box, frames and tabs, and, in a window, the menu bar's titles. Controls another
// window holds, or that are hidden, are not reached.
Captions windowCaptions(QWidget *window)
{
    Captions captions;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(captions, button->text());
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            add(captions, label->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            add(captions, box->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(captions, tabs->tabText(i));
        }
    }
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *action : bar->actions())
            add(captions, action->text());
    }
    return captions;
}

Captions menuCaptions(QMenu *menu)
{
    Captions captions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            add(captions, action->text());
    }
    return captions;
}

void expectNoClash(const Captions &captions, const QString &language, const QString &where)
{
    for (const auto &[letter, texts] : captions) {
        EXPECT_EQ(texts.size(), 1) << language.toStdString() << ", " << where.toStdString()
                                   << ": Alt+" << QString(letter).toStdString() << " is "
                                   << texts.join(QStringLiteral(" and ")).toStdString();
    }
}

class Mnemonics : public LanguageSwitchingTest
{
};

TEST_F(Mnemonics, NoTwoControlsOfAWindowShareALetterInAnyLanguage)
{
    MainWindow &w = open();
    for (const QString &language : selectableLanguages()) {
        speak(language);
        const Captions window = windowCaptions(&w);
        // The menu bar's titles at least: a look that found nothing would pass.
        EXPECT_GE(window.size(), 5u) << language.toStdString();
        expectNoClash(window, language, QStringLiteral("the main window"));
        const QList<QMenu *> menus = w.findChildren<QMenu *>();
        EXPECT_GE(menus.size(), 5) << language.toStdString();
        for (QMenu *menu : menus) {
            // A menu's items are reached while it is open, apart from the window's.
            menu->aboutToShow();
            expectNoClash(menuCaptions(menu), language,
                          QStringLiteral("the menu ") + menu->title());
        }

        PositionEditor editor(QStringLiteral("!3035.00N/11417.00ErPHG1010"), 27,
                              [](QWidget *, const AprsSymbol &current) { return current; });
        editor.show();
        const Captions editorCaptions = windowCaptions(&editor);
        EXPECT_GE(editorCaptions.size(), 10u) << language.toStdString();
        expectNoClash(editorCaptions, language, QStringLiteral("the position editor"));

        SymbolPicker picker(*symbolFor(QLatin1Char('/'), QLatin1Char('>')));
        picker.show();
        const Captions pickerCaptions = windowCaptions(&picker);
        EXPECT_GE(pickerCaptions.size(), 2u) << language.toStdString();
        expectNoClash(pickerCaptions, language, QStringLiteral("the symbol picker"));
    }
}

// The check itself, on captions made for it.
TEST(MnemonicLetters, AreTheLetterAfterASingleAmpersand)
{
    const struct
    {
        const char *text;
        QChar letter;
    } cases[] = {
        {"&Read Config", QLatin1Char('R')},  {"L&atitud", QLatin1Char('A')},
        {"Save && &quit", QLatin1Char('Q')}, {"Fish && Chips", QChar()},
        {"読み込み(&R)", QLatin1Char('R')},  {"Plain", QChar()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mnemonicOf(QString::fromUtf8(c.text)), c.letter) << c.text;
}

// A tooltip tells a key as the language writes it: Qt's own translation makes Ctrl
// "Strg" in German.
TEST_F(Mnemonics, TooltipsSpellKeysAsTheLanguageDoes)
{
    MainWindow &w = open();
    const struct
    {
        const char *control;
        QKeySequence key;
    } buttons[] = {
        {"openFileButton", QKeySequence(QKeySequence::Open)},
        {"saveFileButton", QKeySequence(QKeySequence::Save)},
        {"trafficButton", QKeySequence(QStringLiteral("Ctrl+T"))},
    };
    for (const QString &language : selectableLanguages()) {
        speak(language);
        for (const auto &b : buttons) {
            auto *button = w.findChild<QWidget *>(QLatin1String(b.control));
            ASSERT_NE(button, nullptr) << b.control;
            EXPECT_TRUE(button->toolTip().contains(b.key.toString(QKeySequence::NativeText)))
                << language.toStdString() << ", " << b.control << ": "
                << button->toolTip().toStdString();
        }
        if (language == QLatin1String("de")) {
            EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("openFileButton"))
                            ->toolTip()
                            .contains(QStringLiteral("Strg+O")));
        }
    }
    speak(SourceLanguage);
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("openFileButton"))->toolTip(),
              QStringLiteral("Show settings kept in a file (Ctrl+O)"));
}

} // namespace

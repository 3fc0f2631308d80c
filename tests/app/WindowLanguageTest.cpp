// The window in another language: chosen at run time, remembered, and every caption
// still whole in the window's fixed layout.
#include "Language.h"
#include "MessageLabel.h"
#include "TrackerEmulator.h"
#include "VerifyView.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

namespace rq817::test {
namespace {

// Every text of the window a person reads or hears, by the widget that shows it.
QMap<QString, QString> windowTexts(const MainWindow &window)
{
    QMap<QString, QString> texts;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts.insert(name + QStringLiteral(" text"), label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            texts.insert(name + QStringLiteral(" text"), button->text());
        if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            texts.insert(name + QStringLiteral(" title"), frame->title());
        texts.insert(name + QStringLiteral(" tooltip"), w->toolTip());
        texts.insert(name + QStringLiteral(" accessible"), w->accessibleName());
    }
    return texts;
}

class Speaking : public LanguageSwitchingTest
{
};

TEST_F(Speaking, ASwitchAtRunTimeChangesTheCaptionsAndEnglishGivesBackTheOriginalTexts)
{
    MainWindow &w = open();
    const QMap<QString, QString> english = windowTexts(w);
    QMap<QAction *, QKeySequence> keys;
    for (QAction *action : w.findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            keys.insert(action, action->shortcut());
    }
    EXPECT_GE(keys.size(), 15);
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    EXPECT_EQ(find<QCheckBox>("mapFixCheck")->text(), QStringLiteral("Map fix"));

    speak(QStringLiteral("de"));
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Lesen"));
    EXPECT_EQ(find<QLabel>("callsignLabel")->text(), QStringLiteral("Rufzeichen"));
    EXPECT_EQ(find<QGroupBox>("transFrame")->title(), QStringLiteral("Senden"));
    EXPECT_EQ(find<QWidget>("callsignBox")->accessibleName(), QStringLiteral("Rufzeichen"));
    // "Enable" alone says nothing to a screen reader: its frame comes first.
    EXPECT_EQ(find<QWidget>("highAltitudeCheck")->accessibleName(),
              QStringLiteral("Große Höhe Aktiviert"));
    // Values stay values.
    EXPECT_EQ(find<QRadioButton>("outputModeButton0")->text(), QStringLiteral("KISS Out"));

    speak(QStringLiteral("zh_CN"));
    EXPECT_EQ(find<QLabel>("callsignLabel")->text(), QStringLiteral("呼号"));

    // A new caption must not take a key away.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        EXPECT_EQ(it.key()->shortcut(), it.value()) << qPrintable(it.value().toString());

    speak(SourceLanguage);
    const QMap<QString, QString> back = windowTexts(w);
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        EXPECT_EQ(back.value(it.key()).toStdString(), it.value().toStdString())
            << qPrintable(it.key());
}

TEST_F(Speaking, TheLanguageMenuSwitchesAtOnceAndRemembersTheChoice)
{
    preferencesFile = settings.folder() + QStringLiteral("/preferences.ini");
    MainWindow &w = open();
    auto *menu = w.findChild<QMenu *>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Language"));
    QAction *german = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->data().toString() == QLatin1String("de"))
            german = action;
    }
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->text(), QStringLiteral("Deutsch"));
    german->trigger();
    QCoreApplication::processEvents();

    EXPECT_EQ(installedLanguage(), QStringLiteral("de"));
    EXPECT_EQ(find<QPushButton>("exitButton")->text(), QStringLiteral("Ende"));
    // Made again in German, with the mnemonic its translator gives it.
    EXPECT_EQ(menu->title(), QCoreApplication::translate("LanguageMenu", "&Language"));
    EXPECT_EQ(rememberedLanguage(preferencesFile), std::optional<QString>(QStringLiteral("de")));
}

// "System language" drops the choice: the system's language is spoken at once and at
// the next start, whatever it is then.
TEST_F(Speaking, SystemLanguageForgetsTheChoice)
{
    preferencesFile = settings.folder() + QStringLiteral("/preferences.ini");
    // Started as the program starts: no --lang, nothing remembered.
    installStartLanguage({QStringLiteral("rq817-config")}, preferencesFile,
                         QLocale::system().uiLanguages());
    MainWindow &w = open();
    auto *menu = w.findChild<QMenu *>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(menu, nullptr);
    auto *system = menu->findChild<QAction *>(QStringLiteral("SystemLanguage"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->text(), QStringLiteral("&System language"));
    const QString systems = languageForSystem(QLocale::system().uiLanguages());
    const QString other =
        systems == QLatin1String("de") ? QStringLiteral("ru") : QStringLiteral("de");
    const auto checked = [menu] {
        Q_EMIT menu->aboutToShow();
        QStringList ticked;
        for (const QAction *action : menu->actions()) {
            if (action->isChecked())
                ticked << (action->data().isValid() ? action->data().toString()
                                                    : action->objectName());
        }
        return ticked;
    };
    EXPECT_EQ(checked(), QStringList{QStringLiteral("SystemLanguage")});

    for (QAction *action : menu->actions()) {
        if (action->data().toString() == other)
            action->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(installedLanguage(), other);
    EXPECT_EQ(rememberedLanguage(preferencesFile), std::optional<QString>(other));
    EXPECT_EQ(checked(), QStringList{other});

    system->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(installedLanguage(), systems);
    EXPECT_EQ(rememberedLanguage(preferencesFile), std::nullopt);
    EXPECT_EQ(chosenLanguage(std::nullopt, preferencesFile, {"ja_JP"}), QStringLiteral("ja"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("SystemLanguage")});
}

// A choice that cannot be kept still speaks at once, and the status line says so.
TEST_F(Speaking, AChoiceThatCannotBeKeptIsSaid)
{
    const QString notAFolder = settings.folder() + QStringLiteral("/plain");
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    preferencesFile = notAFolder + QStringLiteral("/preferences.ini");
    MainWindow &w = open();
    for (QAction *action : w.findChild<QMenu *>(QStringLiteral("LanguageMenu"))->actions()) {
        if (action->data().toString() == QLatin1String("ja"))
            action->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(installedLanguage(), QStringLiteral("ja"));
    speak(SourceLanguage);
    EXPECT_TRUE(
        w.status().startsWith(QLatin1String("The language is not remembered for the next start: ")))
        << qPrintable(w.status());
}

// The status line is made again from what it tells, not translated from its text; a
// text set as such stays as it is.
TEST_F(Speaking, TheStatusLineIsSaidAgainInTheNewLanguage)
{
    MainWindow &w = open();
    files.nextFile = settings.folder() + QStringLiteral("/saved.rq817.json");
    const struct
    {
        const char *button;
        QString english;
        QString german;
    } lines[] = {
        {"loadDefaultButton", QStringLiteral("Default Load Successed"),
         QStringLiteral("Werkseinstellungen erfolgreich geladen")},
        {"saveFileButton", QStringLiteral("Saved to ") + files.nextFile,
         QStringLiteral("Gespeichert in ") + files.nextFile},
    };
    for (const auto &line : lines) {
        QTest::mouseClick(find<QPushButton>(line.button), Qt::LeftButton);
        EXPECT_EQ(w.status(), line.english);
        speak(QStringLiteral("de"));
        EXPECT_EQ(w.status(), line.german);
        speak(SourceLanguage);
        EXPECT_EQ(w.status(), line.english);
    }

    w.setStatus(QStringLiteral("as given"));
    speak(QStringLiteral("de"));
    EXPECT_EQ(w.status(), QStringLiteral("as given"));
}

// A verify's table is made again from its values too.
TEST_F(Speaking, AVerifysTableIsSaidAgainInTheNewLanguage)
{
    VerifyView view;
    Verification verification;
    verification.values = {
        {Field::Callsign, QStringLiteral("AB1CDE"), QStringLiteral("NOCALL"),
         VerifiedValue::Result::Differs},
        {Field::Beep, QStringLiteral("true"), QStringLiteral("true"), VerifiedValue::Result::Same},
    };
    view.present(verification);
    const auto summary = view.findChild<QLabel *>(QStringLiteral("VerifySummary"));
    const auto table = view.findChild<QTableWidget *>(QStringLiteral("VerifyTable"));
    ASSERT_TRUE(summary && table);
    EXPECT_EQ(summary->text(), QStringLiteral("1 of 2 values differs: Callsign"));
    speak(QStringLiteral("de"));
    EXPECT_EQ(summary->text(), QStringLiteral("1 von 2 Werten weicht ab: Callsign"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("ABWEICHEND"));
    EXPECT_TRUE(table->item(0, 0)->font().bold());
    speak(SourceLanguage);
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("DIFFERS"));
}

// The factory tracker on COM2.
class SpeakingWithTracker : public Speaking
{
protected:
    sim::TrackerEmulator tracker;
    MainWindow *w = nullptr;

    void SetUp() override
    {
        tracker.port().nameAs(2, settings.file());
        w = &open();
        w->setPortText(QStringLiteral("COM2"));
    }
};

// A read's lines, and the note of the backup it was kept in, in the new language, and
// back in English as they were.
TEST_F(SpeakingWithTracker, AReadsStatusLinesAreSaidAgainInTheNewLanguage)
{
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);
    const QString english = w->status();
    ASSERT_TRUE(readSucceeded(english));
    ASSERT_TRUE(english.contains(QLatin1String(" (kept as "))) << qPrintable(english);

    speak(QStringLiteral("de"));
    EXPECT_TRUE(
        w->status().startsWith(QStringLiteral("Verbindung hergestellt\r\nErfolgreich gelesen")))
        << qPrintable(w->status());
    EXPECT_EQ(w->status().count(QStringLiteral("\r\n")), 1);
    speak(SourceLanguage);
    EXPECT_EQ(w->status(), english);
}

// Text drawn wider than its control is cut: every caption of every language must fit the
// place the layout gives it, with the control's own font.
std::optional<QString> doesNotFit(const QWidget *w)
{
    const QFontMetrics metrics(w->font());
    const QStyle *style = w->style();
    int room = 0;
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // Lines that wrap (the notes) are sized for what they hold; a message label
        // breaks its lines itself and ends what its room cannot hold in a visible "…".
        if (label->wordWrap() || qobject_cast<const MessageLabel *>(label))
            return std::nullopt;
        text = label->text();
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *button = static_cast<const QAbstractButton *>(w);
        const bool check = qobject_cast<const QCheckBox *>(w) != nullptr;
        text = button->text();
        room = button->contentsRect().width() -
               style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                        : QStyle::PM_ExclusiveIndicatorWidth,
                                  nullptr, w) -
               style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                        : QStyle::PM_RadioButtonLabelSpacing,
                                  nullptr, w);
    } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        text = button->text();
        room = button->contentsRect().width() -
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) -
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
        text = frame->title();
        // The title is drawn over the frame's top line, clear of its corners.
        room = frame->width() - 2 * metrics.averageCharWidth();
    } else {
        return std::nullopt;
    }
    const int needed = metrics.horizontalAdvance(text);
    if (text.isEmpty() || needed <= room)
        return std::nullopt;
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
        .arg(w->objectName(), text)
        .arg(needed)
        .arg(room);
}

TEST_F(Speaking, EveryCaptionFitsItsControlInEveryLanguage)
{
    MainWindow &w = open();
    // A text the original layout already cuts is no translation's fault.
    QMap<const QWidget *, QString> cutInEnglish;
    for (const QWidget *control : w.findChildren<QWidget *>()) {
        if (const auto cut = doesNotFit(control))
            cutInEnglish.insert(control, *cut);
    }
    for (const QString &code : translatedLanguages()) {
        speak(code);
        for (const QWidget *control : w.findChildren<QWidget *>()) {
            const auto cut = doesNotFit(control);
            if (cut && cutInEnglish.value(control) != *cut)
                ADD_FAILURE() << qPrintable(code) << ": " << qPrintable(*cut);
        }
    }
}

} // namespace
} // namespace rq817::test

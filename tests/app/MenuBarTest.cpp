// The menu bar: every function is there, each key acts once through its item, the
// items are enabled as what they stand for, the mnemonics are unambiguous in every
// language, and the tool windows close on Escape.
#include "ConfigFile.h"
#include "DeferredIconStyle.h"
#include "Language.h"
#include "PositionEditor.h"
#include "SmartBeaconingPlot.h"
#include "SymbolPicker.h"
#include "TrackerEmulator.h"
#include "TrafficView.h"
#include "VerifyView.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace rq817::test {
namespace {

// Where the desktop would have been asked to open a file.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// The item in the menu bar's menu `title` that has `key`.
QAction *itemWithKey(const QMenuBar *bar, const QString &title, const QKeySequence &key)
{
    for (QAction *top : bar->actions()) {
        if (!top->menu() || top->text() != title)
            continue;
        for (QAction *item : top->menu()->actions()) {
            if (item->shortcut() == key)
                return item;
        }
    }
    return nullptr;
}

// The letters marked as mnemonics ("&File": F) in a list of texts, and those marked
// twice.
QStringList clashingMnemonics(const QStringList &texts)
{
    QSet<QChar> seen;
    QStringList clashes;
    for (const QString &text : texts) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            const QChar marked = text[i + 1];
            ++i; // "&&" is an ampersand, no mnemonic
            if (marked == QLatin1Char('&'))
                continue;
            if (seen.contains(marked.toLower()))
                clashes << text;
            seen.insert(marked.toLower());
        }
    }
    return clashes;
}

// Closes whatever modal window opens next, so that a test that opens one goes on.
void rejectNextModal(int *seen)
{
    auto *poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog && !deadline->hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (dialog) {
            ++*seen;
            dialog->reject();
        }
    });
    poll->start(5);
}

class MenuBar : public ActiveWindowTest
{
protected:
    // No manual of the machine's is found, and the desktop is never asked to open one.
    const QString systemData = settings.folder() + QStringLiteral("/system-data");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    OpenedFiles opened;

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(systemData));
        qputenv("XDG_DATA_DIRS", systemData.toLocal8Bit());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        ActiveWindowTest::SetUp();
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("XDG_DATA_DIRS", dataDirs);
        installLanguage(SourceLanguage);
        QCoreApplication::processEvents();
    }
    QMenuBar *bar() const { return find<QMenuBar>("MenuBar"); }
    // Active again once a menu or window beside it has gone, as a window manager
    // makes it; the offscreen platform leaves no window active.
    void reactivate()
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    template <typename T> int visible() const
    {
        int shown = 0;
        for (const T *window : w->findChildren<T *>())
            shown += window->isVisible();
        return shown;
    }
};

// The menu bar's overflow button, when the menus do not fit, shows the style's own icon.
TEST(DeferredIconStyle, TheOverflowIconIsTheStylesOwnOnceDrawn)
{
    const QString base = QStringLiteral("Fusion");
    const DeferredIconStyle deferred(base);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(base));
    const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
    const QImage shown = deferred.standardIcon(which, nullptr, nullptr).pixmap(16).toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown, plain->standardIcon(which).pixmap(16).toImage());
    // Every other icon is the style's as it stands.
    EXPECT_EQ(
        deferred.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).pixmap(16).toImage(),
        plain->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}

} // namespace

// Each key of the window is its menu item's, in the menu the function belongs to, and
// one press does it once: a key bound twice would do nothing at all.
TEST_F(MenuBar, EachKeyIsItsItemsAndActsOnce)
{
    QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton); // Load Default
    int pickers = 0;
    const struct
    {
        const char *menu;
        QKeySequence key;
        std::function<int()> done;
    } keys[] = {
        {"&File", QKeySequence::Open,
         [&] {
             return int(files.openedFrom.size());
         }},
        {"&File", QKeySequence::Save,
         [&] {
             return int(files.suggested.size());
         }},
        {"&File", QKeySequence(QStringLiteral("Ctrl+Q")),
         [&] {
             return int(questioner.asked.size());
         }},
        {"&Tracker", QKeySequence(QStringLiteral("Ctrl+T")),
         [&] {
             return visible<TrafficView>();
         }},
        {"&APRS", QKeySequence(QStringLiteral("Ctrl+Shift+Y")),
         [&] {
             reactivate();
             return pickers;
         }},
        {"&APRS", QKeySequence(QStringLiteral("Ctrl+Shift+B")),
         [&] {
             return visible<SmartBeaconingPlot>();
         }},
        {"&APRS", QKeySequence(QStringLiteral("Ctrl+Shift+F")),
         [&] {
             auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
             const bool open = menu && menu->title() == QLatin1String("APRS frequencies");
             if (menu)
                 menu->close();
             return int(open);
         }},
        {"&Edit", QKeySequence(QStringLiteral("Ctrl+M")),
         [&] {
             const auto *whole = w->findChild<QLabel *>(QStringLiteral("WholeMessage"));
             return int(whole && whole->isVisible());
         }},
        {"&Help", QKeySequence::HelpContents,
         [&] {
             return int(w->status().startsWith(QLatin1String("No manual is installed")));
         }},
        {"&APRS", QKeySequence(QStringLiteral("Ctrl+Shift+P")),
         [&] {
             // The position box is used under Virtual GPS only.
             if (!w->isEnabled(Field::VirtualGpsPosition))
                 QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton);
             return visible<PositionEditor>();
         }},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.key.toString().toStdString());
        const QString key = k.key.toString();
        QAction *item = itemWithKey(bar(), QLatin1String(k.menu), k.key);
        ASSERT_NE(item, nullptr) << qPrintable(key);
        EXPECT_EQ(k.done(), 0) << qPrintable(key);
        EXPECT_TRUE(item->isEnabled()) << qPrintable(key);
        if (key == QLatin1String("Ctrl+Shift+Y"))
            rejectNextModal(&pickers);
        QTest::keySequence(w, k.key);
        EXPECT_EQ(k.done(), 1) << qPrintable(key);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != w && window->isVisible() && !qobject_cast<QMenu *>(window))
                window->close();
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reactivate();
    }
    // The keys whose effects other tests follow are on their items too.
    const std::pair<const char *, const char *> others[] = {
        {"&Edit", "Ctrl+Z"},    {"&Edit", "Ctrl+Shift+Z"},    {"&Tracker", "Ctrl+R"},
        {"&Tracker", "Ctrl+W"}, {"&Tracker", "Ctrl+Shift+R"}, {"&Tracker", "Ctrl+D"},
    };
    for (const auto &[menu, key] : others)
        EXPECT_NE(itemWithKey(bar(), QLatin1String(menu), QKeySequence(QLatin1String(key))),
                  nullptr)
            << key;
}

// An item can be used exactly while what it stands for can: Write Config waits for
// values to write, and a running sequence locks what its buttons lock.
TEST_F(MenuBar, ItemsAreEnabledAsTheirButtons)
{
    const auto item = [this](const char *menu, const char *key) {
        return itemWithKey(bar(), QLatin1String(menu), QKeySequence(QLatin1String(key)));
    };
    EXPECT_FALSE(item("&Tracker", "Ctrl+W")->isEnabled());
    QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton);
    EXPECT_TRUE(item("&Tracker", "Ctrl+W")->isEnabled());
    // The position box and the symbol boxes take turns under Virtual GPS.
    EXPECT_FALSE(item("&APRS", "Ctrl+Shift+P")->isEnabled());
    EXPECT_TRUE(item("&APRS", "Ctrl+Shift+Y")->isEnabled());
    QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton);
    EXPECT_TRUE(item("&APRS", "Ctrl+Shift+P")->isEnabled());
    EXPECT_FALSE(item("&APRS", "Ctrl+Shift+Y")->isEnabled());
    QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton);

    const std::pair<const char *, const char *> locked[] = {
        {"&File", "Ctrl+O"},          {"&File", "Ctrl+S"},       {"&Tracker", "Ctrl+D"},
        {"&Tracker", "Ctrl+Shift+R"}, {"&APRS", "Ctrl+Shift+Y"}, {"&APRS", "Ctrl+Shift+F"},
    };
    QMenu *recent = find<QMenu>("RecentFilesMenu");
    w->setSettingsLocked(true);
    for (const auto &[menu, key] : locked)
        EXPECT_FALSE(item(menu, key)->isEnabled()) << key;
    EXPECT_FALSE(recent->menuAction()->isEnabled());
    // Stop, Exit and the views stay at hand.
    for (const auto &[menu, key] : {std::pair{"&Tracker", "Ctrl+R"}, std::pair{"&File", "Ctrl+Q"},
                                    std::pair{"&Tracker", "Ctrl+T"}})
        EXPECT_TRUE(item(menu, key)->isEnabled()) << key;
    w->setSettingsLocked(false);
    for (const auto &[menu, key] : locked)
        EXPECT_TRUE(item(menu, key)->isEnabled()) << key;
    EXPECT_TRUE(recent->menuAction()->isEnabled());
}

// Alt and a letter reaches one item only, in English and in every translation.
TEST_F(MenuBar, NoTwoItemsOfAMenuShareAMnemonic)
{
    for (const QString &code : selectableLanguages()) {
        ASSERT_TRUE(installLanguage(code));
        QCoreApplication::processEvents();
        QStringList titles;
        for (QAction *top : bar()->actions()) {
            titles << top->text();
            ASSERT_NE(top->menu(), nullptr);
            QStringList items;
            for (QAction *item : top->menu()->actions())
                items << item->text();
            EXPECT_EQ(clashingMnemonics(items), QStringList())
                << qPrintable(code) << ' ' << qPrintable(top->text());
        }
        EXPECT_EQ(clashingMnemonics(titles), QStringList()) << qPrintable(code);
        EXPECT_EQ(titles.size(), 6) << qPrintable(titles.join(' '));
    }
}

// Alt and the menu's letter, then the item's: the frequency list opens under its box
// once the menu bar has closed, as from its key.
TEST_F(MenuBar, TheMnemonicsReachTheItems)
{
    QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton);
    find<QLineEdit>("callsignBox")->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
    auto *aprs = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(aprs, nullptr);
    EXPECT_EQ(aprs->title(), QStringLiteral("&APRS"));
    QTest::keyClick(aprs, Qt::Key_F);
    auto *list = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title(), QStringLiteral("APRS frequencies"));
    EXPECT_TRUE(find<QLineEdit>("frequencyBox")->hasFocus());
    QTest::keyClick(list, Qt::Key_Escape);
}

// The tracker's version is the one the last read brought; none before a read.
TEST_F(MenuBar, AboutTellsTheVersionTheLicenceAndTheTracker)
{
    QAction *about = bar()->actions().last()->menu()->actions().last();
    about->trigger();
    auto *box = w->findChild<QMessageBox *>(QStringLiteral("About"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(box->text().startsWith(programNameAndVersion() + QLatin1Char('\n')))
        << qPrintable(box->text());
    EXPECT_TRUE(box->text().contains(QLatin1String("MIT License")));
    EXPECT_TRUE(box->text().endsWith(QLatin1String(
        "No tracker version: none has been read yet, or the last read brought none.")));
    // Said again in a language chosen while it is open.
    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    QApplication::processEvents(); // the windows are told of it by posted events
    EXPECT_NE(box->windowTitle(), QStringLiteral("About rq817-config"));
    EXPECT_FALSE(box->text().contains(QLatin1String("MIT License: free to use")));
    ASSERT_TRUE(installLanguage(SourceLanguage));
    QApplication::processEvents();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About rq817-config"));
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(visible<QMessageBox>(), 0);
}

// The factory tracker on COM2.
class MenuBarWithTracker : public MenuBar
{
protected:
    sim::TrackerEmulator tracker;

    void SetUp() override
    {
        tracker.port().nameAs(2, settings.file());
        MenuBar::SetUp();
        w->setPortText(QStringLiteral("COM2"));
    }
};

TEST_F(MenuBarWithTracker, AboutTellsTheVersionTheTrackerReportedLast)
{
    QTest::mouseClick(find<QPushButton>("readButton"), Qt::LeftButton);
    ASSERT_TRUE(readSucceeded(w->status()));
    const QString version = find<QLabel>("trackerVersionLabel")->text();
    ASSERT_FALSE(version.isEmpty());
    bar()->actions().last()->menu()->actions().last()->trigger();
    auto *box = w->findChild<QMessageBox *>(QStringLiteral("About"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().endsWith(QStringLiteral("The tracker read last reported: ") + version))
        << qPrintable(box->text());
}

// The README installed beside the program, or in the system's data folders, opened by
// the desktop; none installed is said.
TEST_F(MenuBar, TheManualIsTheInstalledReadme)
{
    QAction *manual = itemWithKey(bar(), QStringLiteral("&Help"), QKeySequence::HelpContents);
    ASSERT_NE(manual, nullptr);

    manual->trigger();
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(w->status().startsWith(QLatin1String("No manual is installed: README.md is in "
                                                     "none of ")))
        << qPrintable(w->status());
    EXPECT_TRUE(w->status().contains(systemData + QStringLiteral("/doc/rq817-config")))
        << qPrintable(w->status());

    // XDG_DATA_HOME, which the fixture sets, comes first among the data folders.
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/doc/rq817-config";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile readme(folder + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();
    w->setStatus({});
    manual->trigger();
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(readme.fileName())});
    EXPECT_EQ(w->status(), QString());
}

// Every window beside the main one closes on Escape, as its dialogs do.
TEST_F(MenuBar, EscapeClosesEveryToolWindow)
{
    QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"),
                      Qt::LeftButton); // Virtual GPS: Position...
    VerifyView verify(w);
    const struct
    {
        const char *key;
        std::function<QWidget *()> window;
    } tools[] = {
        {"Ctrl+T",
         [&] {
             return static_cast<QWidget *>(w->findChild<TrafficView *>());
         }},
        {"Ctrl+Shift+B",
         [&] {
             return static_cast<QWidget *>(w->findChild<SmartBeaconingPlot *>());
         }},
        {"",
         [&] {
             return static_cast<QWidget *>(&verify);
         }},
        {"Ctrl+Shift+P",
         [&] {
             return static_cast<QWidget *>(w->findChild<PositionEditor *>());
         }},
    };
    for (const auto &tool : tools) {
        SCOPED_TRACE(tool.key);
        if (*tool.key)
            QTest::keySequence(w, QKeySequence(QLatin1String(tool.key)));
        else
            verify.show();
        // The position editor is deleted once closed.
        const QPointer<QWidget> window = tool.window();
        ASSERT_NE(window, nullptr) << tool.key;
        ASSERT_TRUE(window->isVisible()) << tool.key;
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << tool.key;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(),
                        Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible()) << tool.key;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reactivate();
    }
}

} // namespace rq817::test

#include "MenuBarTest.moc"

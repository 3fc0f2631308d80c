// What keyboard users and screen readers get: names, hidden furniture, tooltips,
// shortcuts and the focus order, through Qt's accessibility interfaces (the ones
// the AT-SPI bridge publishes) and real key presses.
#include "FakeTracker.h"
#include "QtPrinters.h"
#include "WindowFixture.h"
#include "WindowLayout.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

class Accessibility : public ActiveWindowTest
{
protected:
    QAccessibleInterface *accessible(const QString &name) const
    {
        auto *widget = find<QWidget>(name);
        EXPECT_TRUE(widget) << qPrintable(name);
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    void press(const char *key)
    {
        const QKeySequence sequence(QString::fromLatin1(key));
        QTest::keySequence(w, sequence);
    }
};

TEST_F(Accessibility, EveryControlIsNamedByItsCaption)
{
    const std::pair<const char *, const char *> names[] = {
        {"callsignBox", "Callsign"},
        {"ssidList", "SSID"},
        {"lowSpeedBox", "Low speed"},
        {"pttDelayList", "PTT Delay ms"},
        {"micECheck", "MIC-E"},
        {"beepCheck", "Beep Enable"}, // the frame says what " Enable" enables
        {"highAltitudeCheck", "Hight altitude Enable"},
        {"virtualGpsPositionBox", "Virtual Gps Position"}, // no caption of its own
        {"outputModeButton1", "Waypoint Out"},
        {"portBox", "Port"},
        {"readButton", "Read Config"},
        {"saveFileButton", "Save File..."},
    };
    for (const auto &[control, name] : names) {
        QAccessibleInterface *a = accessible(control);
        ASSERT_TRUE(a) << control;
        EXPECT_EQ(a->text(QAccessible::Name), QLatin1String(name)) << control;
        EXPECT_FALSE(a->state().invisible) << control;
    }
    // An editable list's text field is named as the list.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find<QComboBox>("ssidList")->lineEdit())
                  ->text(QAccessible::Name),
              QStringLiteral("SSID"));
    // Every field has a name, and no two share one.
    QSet<QString> seen;
    for (const FieldRow &row : fieldTable()) {
        const QString control = controlName(row);
        const QString name = accessible(control)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << qPrintable(control);
        EXPECT_FALSE(seen.contains(name)) << qPrintable(name);
        seen.insert(name);
    }
}

// Qt presents a list on Linux by the value it shows once it shows one: a screen
// reader would hear "7" where the list is SSID. Every list keeps its name, filled by
// Load Default and then picked from, and tells the value as its value.
TEST_F(Accessibility, FilledListsKeepTheirNames)
{
    sim::FakeTracker tracker;
    tracker.nameAs(1, settings.file());
    w->refreshPorts();

    QList<QComboBox *> lists{find<QComboBox>("portBox")};
    for (const FieldRow &row : fieldTable()) {
        if (row.kind == FieldKind::ListOnly || row.kind == FieldKind::EditableList)
            lists << find<QComboBox>(row.field);
    }
    QStringList names;
    for (QComboBox *list : lists)
        names << QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);

    press("Ctrl+D");
    for (QComboBox *list : lists) {
        if (!list->isEnabled())
            continue;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down); // a pick
    }
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const QString control = lists[i]->objectName();
        SCOPED_TRACE(control.toStdString());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(lists[i]);
        EXPECT_FALSE(names[i].isEmpty());
        EXPECT_FALSE(lists[i]->currentText().isEmpty());
        EXPECT_EQ(list->text(QAccessible::Name), names[i]);
        EXPECT_EQ(list->text(QAccessible::Value), lists[i]->currentText());
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        if (lists[i]->isEditable()) {
            ASSERT_EQ(list->childCount(), 2);
            EXPECT_EQ(list->child(1)->object(), lists[i]->lineEdit());
            EXPECT_EQ(list->child(1)->text(QAccessible::Name), names[i]);
        }
    }
    EXPECT_EQ(names.first(), QStringLiteral("Port"));
    EXPECT_EQ(w->portText(), QStringLiteral("COM1"));
    EXPECT_TRUE(names.contains(QStringLiteral("SSID")));
}

// The list opens and closes as the screen reader asks.
TEST_F(Accessibility, AListOpensForItsAction)
{
    auto *ssid = find<QComboBox>("ssidList");
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(ssid)->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(ssid->view()->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(ssid->view()->isVisible());
}

TEST_F(Accessibility, TheBackgroundAndEmptyLabelsAreHidden)
{
    EXPECT_TRUE(accessible("backgroundButton")->state().invisible);
    EXPECT_EQ(accessible("backgroundButton")->role(), QAccessible::Button);

    QAccessibleInterface *status = accessible("statusLine");
    w->setStatus({});
    EXPECT_TRUE(status->state().invisible);
    press("Ctrl+D");
    EXPECT_FALSE(status->state().invisible);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Default Load Successed"));
    EXPECT_EQ(status->role(), QAccessible::StaticText);
}

TEST_F(Accessibility, TooltipsGiveTheAllowedValues)
{
    const std::pair<const char *, const char *> tips[] = {
        {"callsignBox", "3 to 6 letters and digits"},
        {"ssidList", "0 to 15"},
        {"delayTimeBox", "0000 to 9999"},
        {"frequencyBox", "xxx.xxxx"},
        {"mapFixLonList", "from -45 to 45"},
        {"lowSpeedBox", "from 0 to 999"},
        {"outputModeButton2", "KISS Out, Waypoint Out"},
        {"statusTextBox", "Up to 40 characters"},
    };
    for (const auto &[control, tip] : tips)
        EXPECT_TRUE(find<QWidget>(control)->toolTip().contains(QLatin1String(tip)))
            << control << ": " << qPrintable(find<QWidget>(control)->toolTip());
}

TEST_F(Accessibility, ShortcutsActAsClicksAndOnlyWhileTheButtonCan)
{
    const QString status = w->status();
    press("Ctrl+W"); // Write Config is disabled until a read or Load Default
    EXPECT_EQ(w->status(), status);
    press("Ctrl+D");
    EXPECT_EQ(w->status(), QStringLiteral("Default Load Successed"));
    press("Ctrl+W"); // no device for the port: said so, nothing sent
    EXPECT_TRUE(w->status().startsWith(QLatin1String("COM1 cannot be opened: ")));
    w->setStatus({});
    press("Ctrl+R");
    EXPECT_TRUE(w->status().startsWith(QLatin1String("COM1 cannot be opened: ")));
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
    press("Ctrl+Q");
    EXPECT_EQ(questioner.asked.size(), 1);
    // The captions stay as they are.
    EXPECT_EQ(find<QPushButton>("writeButton")->text(), QStringLiteral("Write Config"));
}

// Tab visits the frames in their order and every enabled setting on the way.
TEST_F(Accessibility, TabFollowsTheFrames)
{
    press("Ctrl+D");
    QHash<QString, int> frameRank;
    for (const FrameLayout &f : frameLayouts()) {
        if (!f.parent)
            frameRank.insert(QLatin1String(f.name), frameRank.size());
    }
    auto rankOf = [&](const QWidget *widget) {
        for (const QWidget *p = widget; p && p != w; p = p->parentWidget()) {
            if (frameRank.contains(p->objectName()))
                return frameRank.value(p->objectName());
        }
        return static_cast<int>(frameRank.size());
    };

    find<QWidget>("callsignBox")->setFocus();
    QStringList visited;
    int lastRank = 0;
    for (int i = 0; i < 80; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        const QString name = focus->objectName();
        if (visited.contains(name))
            break;
        visited << name;
        EXPECT_GE(rankOf(focus), lastRank) << qPrintable(visited.join(' '));
        lastRank = rankOf(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const FieldRow &row : fieldTable()) {
        if (row.kind != FieldKind::Option && w->isEnabled(row.field)) {
            EXPECT_TRUE(visited.contains(controlName(row))) << row.name;
        }
    }
    for (const char *button :
         {"portBox", "readButton", "loadDefaultButton", "exitButton", "saveFileButton"})
        EXPECT_TRUE(visited.contains(QLatin1String(button))) << button;
}

} // namespace

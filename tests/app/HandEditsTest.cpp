// Hand edits, the undo history and where the values shown came from.
#include "ConfigFile.h"
#include "FakeTracker.h"
#include "IniFile.h"
#include "ShownValues.h"
#include "Shutdown.h"
#include "TrackerEmulator.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;
using namespace rq817::sim;

namespace {

// Edits go in as mouse and key events on the widgets, since those count as made by hand, while
// w->setText() counts as the program's own. Questions go to questioner: a test puts the reply in
// answers beforehand and afterwards finds the texts put to the user in asked.
class HandEdits : public ActiveWindowTest
{
protected:
    // The events are delivered before this returns, so a read or write started by the button has
    // finished and its status can be checked on the next line.
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    QLineEdit *callsignBox() const { return find<QLineEdit>("callsignBox"); }
    // Typed over the callsign, as a user selects it and types.
    void typeCallsign(const QString &text)
    {
        callsignBox()->setFocus();
        // With everything selected, the first key replaces the old callsign; otherwise the new
        // letters would be added to "NOCALL".
        callsignBox()->selectAll();
        QTest::keyClicks(callsignBox(), text);
    }
    QString origin() const { return find<QLabel>("valuesOriginLabel")->text(); }
};

} // namespace

// The title mark and the ", edited" suffix go together: both appear with the first hand edit and
// go when the values are replaced. Load Default asks its question only while such edits exist.
TEST_F(HandEdits, OnlyEditsByHandMarkTheTitleAndAreAskedForOnce)
{
    click("loadDefaultButton");
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(origin(), QStringLiteral("Factory values"));

    // Values the program sets (a read, a file) are no hand edits.
    w->setText(Field::Callsign, QStringLiteral("PROG1"));
    EXPECT_FALSE(w->isWindowModified());

    typeCallsign(QStringLiteral("AB1X"));
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(origin(), QStringLiteral("Factory values, edited"));

    // Declined: nothing changes.
    questioner.answers = {false};
    click("loadDefaultButton");
    // The list is not cleared in this test, so the count of 2 further down means one question for
    // each click on edited values, with none for the first click.
    EXPECT_EQ(questioner.asked.size(), 1);
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("AB1X"));

    questioner.answers = {true};
    click("loadDefaultButton");
    EXPECT_EQ(questioner.asked.size(), 2);
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("NOCALL"));
    EXPECT_FALSE(w->isWindowModified());

    // A click on a check box and a pick from a list are hand edits too.
    QTest::mouseClick(find<QCheckBox>("micECheck"), Qt::LeftButton, {},
                      find<QCheckBox>("micECheck")->rect().center());
    EXPECT_TRUE(w->isWindowModified());
    // The mark comes from comparing values, not from having been touched: a second click restores
    // the box and clears it.
    QTest::mouseClick(find<QCheckBox>("micECheck"), Qt::LeftButton, {},
                      find<QCheckBox>("micECheck")->rect().center());
    EXPECT_FALSE(w->isWindowModified()) << "clicked back as it was";
    QTest::keyClick(find<QComboBox>("transModeList"), Qt::Key_Down);
    EXPECT_TRUE(w->isWindowModified());
}

TEST_F(HandEdits, SavingKeepsTheEditsSoNothingIsAskedAfterwards)
{
    QTemporaryDir dir;
    click("loadDefaultButton");
    typeCallsign(QStringLiteral("AB1Z"));
    files.nextFile = dir.filePath(QStringLiteral("mine.json"));
    click("saveFileButton");
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(origin(), QStringLiteral("Saved to mine.json"));

    // The callsign still differs from the factory one here, but it is held in mine.json, so
    // replacing it loses nothing and no question is due.
    click("loadDefaultButton");
    EXPECT_TRUE(questioner.asked.isEmpty());
    EXPECT_EQ(origin(), QStringLiteral("Factory values"));

    // Opening asks only after a file was chosen and found good.
    typeCallsign(QStringLiteral("AB1Y"));
    // No such file exists in the folder, so opening fails before the question about AB1Y is
    // reached. The reply is queued only for the good file after it.
    files.nextFile = dir.filePath(QStringLiteral("missing.json"));
    click("openFileButton");
    EXPECT_TRUE(questioner.asked.isEmpty());
    files.nextFile = dir.filePath(QStringLiteral("mine.json"));
    questioner.answers = {true};
    click("openFileButton");
    EXPECT_EQ(questioner.asked.size(), 1);
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("AB1Z"));
    EXPECT_EQ(origin(), QStringLiteral("Opened from mine.json"));
    EXPECT_FALSE(w->isWindowModified());
}

// Three steps build up the history: the Load Default fill, the typed callsign and the list pick.
// Three undos walk back through them and three redos return.
TEST_F(HandEdits, UndoAndRedoTakeBackTypingAndFillsOfTheWholeWindow)
{
    click("loadDefaultButton");
    typeCallsign(QStringLiteral("N0AB"));
    QTest::keyClick(find<QComboBox>("transModeList"), Qt::Key_Down); // Smart, a pick
    ASSERT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
    ASSERT_TRUE(w->isEnabled(Field::LowSpeed));

    // The keys act on the whole window even with the keyboard in a text box.
    callsignBox()->setFocus();
    // A line edit has an undo of its own for this key. The mode changing while the callsign stays
    // shows that the window's history took the key instead.
    QTest::keyClick(callsignBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->text(Field::TransMode), QStringLiteral("Manual+Auto"));
    EXPECT_FALSE(w->isEnabled(Field::LowSpeed)) << "the rules follow the values";
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("N0AB"));
    // Four keys were typed, yet one undo removes them all and returns to the factory values, so
    // the edited mark goes too.
    QTest::keyClick(callsignBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("NOCALL")) << "the typing, whole";
    EXPECT_FALSE(w->isWindowModified());
    // The fill is itself a step. Undoing it brings back the empty window from before, including
    // its empty origin text.
    QTest::keyClick(callsignBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->text(Field::Callsign), QString()) << "before Load Default";
    EXPECT_EQ(origin(), QString());
    EXPECT_FALSE(w->isWindowModified());

    // Redo restores the origin and the edited mark along with the values, not just the texts in
    // the boxes.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(callsignBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("N0AB"));
    EXPECT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
    EXPECT_EQ(origin(), QStringLiteral("Factory values, edited"));
    EXPECT_TRUE(w->isWindowModified());
}

// One question, Exit's or closing's own words first, the edits it drops below them.
TEST_F(HandEdits, ExitAndClosingAskOnceAndSayTheEditsAreDropped)
{
    // An edit has to exist first, because the note about dropped edits is part of the question
    // being compared.
    click("loadDefaultButton");
    typeCallsign(QStringLiteral("AB1X"));

    questioner.answers = {false};
    // close() returns false when the window refuses to close, which is how the "No" shows here.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(questioner.asked,
              QStringList{QStringLiteral("Are you Exit ?\n") + ShownValues::droppedEditsNote()});
    // Cleared so that the next comparison with a one-element list also proves that Exit asked just
    // once.
    questioner.asked.clear();
    questioner.answers = {false};
    click("exitButton");
    EXPECT_EQ(questioner.asked,
              QStringList{QStringLiteral("Areyou EXIT) ?\n") + ShownValues::droppedEditsNote()});
    EXPECT_EQ(programEnded, 0);
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("AB1X")) << "No keeps them";

    questioner.asked.clear();
    questioner.answers = {true};
    click("exitButton");
    EXPECT_EQ(questioner.asked.size(), 1);
    EXPECT_EQ(programEnded, 1);
}

TEST_F(HandEdits, TheDeviceLabelFollowsAPortThatCouldNotBeOpened)
{
    // Through a link of the test's own: a pseudo-terminal's number, once free, may
    // go to another program's at once, and the link's name to none.
    auto tracker = std::make_unique<FakeTracker>();
    QTemporaryDir links;
    const QString device = links.path() + QStringLiteral("/ttyRQ817");
    ASSERT_TRUE(QFile::link(tracker->devicePath(), device));
    ASSERT_TRUE(writeIniValue("Ports", "COM2", device, settings.file()));
    w->setPortText(QStringLiteral("COM2"));
    const QString before = find<QLabel>("portDeviceLabel")->accessibleName();
    ASSERT_TRUE(before.startsWith(device)) << qPrintable(before);

    tracker.reset(); // the device goes, unseen: no watch tells of it here
    ASSERT_TRUE(QFile::remove(device));
    // The label is still the old one at this point, so the change checked at the end must come
    // from the failed write.
    ASSERT_EQ(find<QLabel>("portDeviceLabel")->accessibleName(), before);
    // Factory values pass the checks made before a port is opened, so the write gets as far as the
    // missing device.
    click("loadDefaultButton");
    click("writeButton");
    EXPECT_TRUE(w->status().contains(QLatin1String("cannot be opened"))) << qPrintable(w->status());
    EXPECT_EQ(find<QLabel>("portDeviceLabel")->accessibleName(),
              device + QStringLiteral(" (not present)"));
}

namespace {

// A tracker in smart beaconing on COM2.
class HandEditsWithTracker : public HandEdits
{
protected:
    std::unique_ptr<TrackerEmulator> tracker;

    // The COM2 name is in the settings file before the base set-up runs, and w is used only after
    // it.
    void SetUp() override
    {
        TrackerModel model = TrackerModel::factory();
        model.setValue(7, "4"); // Smart
        tracker = std::make_unique<TrackerEmulator>(model);
        tracker->port().nameAs(2, settings.file());
        HandEdits::SetUp();
        w->setPortText(QStringLiteral("COM2"));
    }
};

} // namespace

TEST_F(HandEditsWithTracker, AReadAfterLoadDefaultAsksNothingAndItsModeRulesTheBoxes)
{
    // Factory mode leaves the smart beaconing boxes disabled, so finding them enabled later is the
    // work of the read. Filled values are no hand edits, hence no question before the read
    // replaces them.
    click("loadDefaultButton");
    ASSERT_FALSE(w->isEnabled(Field::LowSpeed));
    click("readButton");
    ASSERT_TRUE(readSucceeded(w->status()));
    EXPECT_TRUE(questioner.asked.isEmpty());
    EXPECT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
    // Smart mode swaps the two groups: its own boxes become usable and the delay time is disabled.
    for (Field f : SmartBeaconingFields)
        EXPECT_TRUE(w->isEnabled(f)) << fieldRow(f).name;
    EXPECT_FALSE(w->isEnabled(Field::DelayTime));
    EXPECT_TRUE(origin().startsWith(QLatin1String("Read from COM2 at "))) << qPrintable(origin());

    // Undone, the factory values come back with their own enabled states.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->text(Field::TransMode), QStringLiteral("Manual+Auto"));
    EXPECT_FALSE(w->isEnabled(Field::LowSpeed));
    EXPECT_TRUE(w->isEnabled(Field::DelayTime));
}

TEST_F(HandEditsWithTracker, ARefusedWriteFocusesTheValueAndAWriteIsShownAsKept)
{
    click("loadDefaultButton");
    typeCallsign(QStringLiteral("AB"));
    // Focus starts on the button, so finding it in the callsign box afterwards shows that the
    // refusal moved it.
    find<QPushButton>("writeButton")->setFocus();
    QTest::keyClick(find<QPushButton>("writeButton"), Qt::Key_Space);
    EXPECT_EQ(w->status(), QStringLiteral("Callsigh must be more than three character"));
    EXPECT_EQ(QApplication::focusWidget(), callsignBox());
    EXPECT_TRUE(w->isWindowModified());

    typeCallsign(QStringLiteral("ABC"));
    find<QPushButton>("writeButton")->setFocus();
    QTest::keyClick(find<QPushButton>("writeButton"), Qt::Key_Space);
    ASSERT_EQ(w->status(), QStringLiteral("Write successful !"));
    // A successful write leaves the focus alone. It also counts as keeping the edits, so the mark
    // goes and the origin gains the port and time.
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("writeButton"));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(origin().contains(QLatin1String(", written to COM2 at "))) << qPrintable(origin());
}

// The SSID list takes any text, but the tracker holds 0 to 15 only: another number
// typed is refused before anything is sent, the list focused; one a read showed stays
// as it came, and is refused the same way.
TEST_F(HandEditsWithTracker, AnSsidTheTrackerCannotHoldIsRefusedWithNothingSent)
{
    auto *ssid = find<QComboBox>("ssidList");
    EXPECT_TRUE(ssid->toolTip().contains(QLatin1String("0 to 15")))
        << ssid->toolTip().toStdString();
    const QString refusal = QStringLiteral("Write Error , SSID Value Must be 0-15 .");
    const auto write = [&] {
        // Emptied before each attempt, so that received() covers this write alone and not the
        // earlier read.
        tracker->clear();
        find<QPushButton>("writeButton")->setFocus();
        QTest::keyClick(find<QPushButton>("writeButton"), Qt::Key_Space);
    };
    // The seventh character carries the SSID as its distance from '0': 'A' is 65 and '0' is 48,
    // which gives 17.
    tracker->edit([](TrackerModel &m) { m.setValue(1, "NOCALLA"); }); // SSID 17
    click("readButton");
    ASSERT_TRUE(readSucceeded(w->status()));
    EXPECT_EQ(w->text(Field::Ssid), QStringLiteral("17"));
    write();
    EXPECT_EQ(w->status(), refusal);
    EXPECT_TRUE(tracker->port().received().isEmpty());
    EXPECT_EQ(w->text(Field::Ssid), QStringLiteral("17"));

    click("loadDefaultButton");
    // These cover one above the limit, a negative number, a three-digit number and no text at all.
    for (const char *typed : {"16", "-5", "200", ""}) {
        SCOPED_TRACE(typed);
        ssid->lineEdit()->setFocus();
        ssid->lineEdit()->selectAll();
        // For the empty case keyClicks() sends nothing, so without this key the previous text
        // would stay and be tested again.
        QTest::keyClick(ssid->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(ssid->lineEdit(), QLatin1String(typed));
        write();
        EXPECT_EQ(w->status(), refusal);
        EXPECT_TRUE(ssid->hasFocus());
        EXPECT_TRUE(tracker->port().received().isEmpty());
    }

    // The highest SSID allowed, sent as '?', since 48 + 15 is 63.
    w->setText(Field::Ssid, QStringLiteral("15"));
    write();
    EXPECT_EQ(w->status(), QStringLiteral("Write successful !"));
    EXPECT_TRUE(tracker->model().value(1).endsWith('?'));
}

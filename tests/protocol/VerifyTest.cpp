// Verify: the tracker read back into a record of its own and compared, value by value
// as the tracker stores them, with what was written. Against the tracker emulator on a
// pseudo-terminal, on the fast clock; the comparison itself also on plain records.
#include "ConfigFile.h"
#include "FastClock.h"
#include "FieldTable.h"
#include "LoadDefault.h"
#include "PortNames.h"
#include "QtPrinters.h"
#include "SequenceView.h"
#include "StampedComm.h"
#include "TempSettings.h"
#include "TrackerCore.h"
#include "TrackerEmulator.h"
#include "Verification.h"
#include "WriteCommands.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace rq817;
using namespace rq817::sim;
using namespace rq817::test;

namespace {

QVector<Field> fieldsOf(const QVector<VerifiedValue> &values)
{
    QVector<Field> fields;
    for (const VerifiedValue &v : values)
        fields << v.field;
    return fields;
}

const VerifiedValue &valueOf(const Verification &verification, Field f)
{
    for (const VerifiedValue &v : verification.values) {
        if (v.field == f)
            return v;
    }
    static const VerifiedValue none{f, {}, {}, VerifiedValue::Result::NotSent};
    ADD_FAILURE() << "no value for " << fieldRow(f).name;
    return none;
}

// Factory settings with every value changed: Virtual GPS on with a position of its
// own, each list at its next item, each check box flipped, each text another.
TrackerSettings everyValueChanged()
{
    TrackerSettings s;
    loadDefaults(s);
    for (const FieldRow &row : fieldTable()) {
        const Field f = row.field;
        if (row.kind == FieldKind::Check)
            s.setState(f, 1 - s.state(f));
        else if (row.kind == FieldKind::Option)
            s.setState(f, (s.state(f) + 1) % 3);
        else if (!row.items.isEmpty())
            s.setText(f, row.items.at((row.items.indexOf(s.text(f)) + 1) % row.items.size()));
    }
    s.setText(Field::Callsign, QStringLiteral("AB1CD"));
    s.setText(Field::SymbolCode, QStringLiteral("k"));
    s.setText(Field::StatusText, QStringLiteral("Other status"));
    s.setText(Field::CommentText, QStringLiteral("Other comment"));
    s.setText(Field::DelayTime, QStringLiteral("0120"));
    s.setText(Field::VirtualGpsPosition, QStringLiteral("!5130.00N/00007.00W>"));
    s.setText(Field::Frequency, QStringLiteral("144.8000"));
    for (const Field f : SmartBeaconingFields)
        s.setText(f, QString::number(s.text(f).toInt() + 1));
    s.setState(Field::VirtualGps, 1);
    return s;
}

// A tracker that holds the given settings, put there by the program's own commands.
TrackerModel trackerHolding(const SettingsControls &settings)
{
    TrackerModel model;
    for (const WriteCommand &command : writeCommands()) {
        for (const QByteArray &part : command.build(settings))
            model.feed(part);
    }
    model.flush();
    model.clearCommands();
    return model;
}

// The core on a plain record of what is shown, the tracker entered as COM2.
class Verify : public ::testing::Test
{
protected:
    TempSettings environment;
    QTemporaryDir own;
    QString file = own.path() + QStringLiteral("/own.ini");
    TrackerEmulator tracker;
    StampedComm comm{[this](int n) {
        return portEntry(n, file);
    }};
    TrackerSettings shown;
    RecordedReceiveView receiveView;
    RecordedSequenceView view;
    FastClock clock;
    std::unique_ptr<TrackerCore> core;

    void SetUp() override
    {
        tracker.port().nameAs(2, file);
        core = std::make_unique<TrackerCore>(comm, shown, view, receiveView, file, clock);
        view.setPortText(QStringLiteral("COM2"));
        loadDefaults(shown);
    }

    Verification verified()
    {
        const VerifyResult result = core->verify();
        EXPECT_EQ(result.read.outcome, Outcome::Done);
        EXPECT_EQ(view.status(), QStringLiteral("Connection is successful\r\nRead successfully"));
        if (!result.comparison) {
            ADD_FAILURE() << "no comparison";
            return {};
        }
        return *result.comparison;
    }
};

TEST_F(Verify, ATrackerThatHoldsEveryValueWrittenSaysSoInOneLine)
{
    shown.setText(Field::Callsign, QStringLiteral("AB1"));  // travels blank-filled
    shown.setText(Field::Ssid, QStringLiteral("07"));       // comes back as "7"
    shown.setText(Field::MapFixLat, QStringLiteral("-16")); // travels as "!"
    ASSERT_EQ(core->write().outcome, Outcome::Done);
    tracker.clear();

    const Verification verification = verified();
    EXPECT_EQ(verification.summary(), QStringLiteral("The tracker holds every value written."));
    EXPECT_TRUE(verification.allSame());
    // Every value but the CTCSS box, which never travels; the position travels only
    // with Virtual GPS on.
    EXPECT_EQ(verification.values.size(), static_cast<qsizetype>(FieldCount) - 1);
    EXPECT_EQ(valueOf(verification, Field::VirtualGpsPosition).result,
              VerifiedValue::Result::NotSent);
    EXPECT_EQ(verification.compared(), verification.values.size() - 1);
    EXPECT_EQ(valueOf(verification, Field::Ssid).read, QStringLiteral("7"));
    EXPECT_EQ(valueOf(verification, Field::Ssid).written, QStringLiteral("07"));
    EXPECT_EQ(valueOf(verification, Field::Callsign).read, QStringLiteral("AB1"));
    // It read the tracker as a read does, and wrote nothing.
    const QVector<TrackerCommand> commands = tracker.commands();
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.last().kind, TrackerCommand::Kind::Disp);
    for (const TrackerCommand &c : commands)
        EXPECT_NE(c.kind, TrackerCommand::Kind::Write) << c.printable().constData();
}

// The tracker drops one command of a write that it acknowledges otherwise: exactly the
// values that command carries differ, and what is shown stays as it was.
TEST_F(Verify, ADroppedCommandMakesExactlyItsValuesDiffer)
{
    const struct
    {
        int command;
        QVector<Field> differing;
    } cases[] = {
        {1, {Field::Callsign, Field::Ssid}},
        {6, {Field::SymbolTable, Field::SymbolCode}},
        {9, {Field::StatusText}},
        {12, {Field::DigiEnable, Field::DigiAlias}},
        {14, {Field::MapFix, Field::MapFixLon, Field::MapFixLat}},
        // Written with Virtual GPS off, the position is no value of the write.
        {15, {Field::VirtualGps}},
        {18,
         {Field::LowSpeed, Field::SlowRate, Field::HighSpeed, Field::FastRate, Field::TurnSlope,
          Field::TurnAngle, Field::TurnTime}},
    };
    const TrackerModel before = trackerHolding(everyValueChanged());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        tracker.edit([&](TrackerModel &m) {
            m = before;
            m.setIgnoredCommand(c.command);
        });
        loadDefaults(shown);
        ASSERT_EQ(core->write().outcome, Outcome::Done);
        shown.setText(Field::Callsign, QStringLiteral("EDITED")); // after the write

        const Verification verification = verified();
        EXPECT_EQ(fieldsOf(verification.differing()), c.differing);
        EXPECT_EQ(shown.text(Field::Callsign), QStringLiteral("EDITED"));
        EXPECT_EQ(shown.text(Field::Frequency), QStringLiteral("144.6400"));
        for (const VerifiedValue &v : verification.differing())
            EXPECT_NE(v.written, v.read) << fieldRow(v.field).name;
    }
}

// The summary names them; what the tracker holds is kept as a read's backup is.
TEST_F(Verify, TheSummaryNamesTheValuesThatDiffer)
{
    core->keepBackupsIn(own.filePath(QStringLiteral("backups")));
    tracker.edit([](TrackerModel &m) { m.setIgnoredCommand(1); });
    shown.setText(Field::Callsign, QStringLiteral("AB1CD"));
    shown.setText(Field::Ssid, QStringLiteral("3"));
    ASSERT_EQ(core->write().outcome, Outcome::Done);
    const Verification verification = verified();
    EXPECT_EQ(verification.summary(),
              QStringLiteral("2 of %1 values differ: Callsign, Ssid").arg(verification.compared()));
    const VerifiedValue &callsign = valueOf(verification, Field::Callsign);
    EXPECT_EQ(callsign.written, QStringLiteral("AB1CD"));
    EXPECT_EQ(callsign.read, QStringLiteral("NOCALL"));
    EXPECT_EQ(callsign.result, VerifiedValue::Result::Differs);

    auto kept = readConfigFile(core->lastBackup().path);
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(kept)) << core->lastBackup().path.toStdString();
    EXPECT_EQ(std::get<ConfigFile>(kept).settings.text(Field::Callsign), QStringLiteral("NOCALL"));
    EXPECT_EQ(std::get<ConfigFile>(kept).trackerVersion,
              QString::fromLatin1(TrackerModel::NeutralVersion));
}

// With no write in this run, the values shown are what the tracker should hold; they
// stay as they are whatever it holds.
TEST_F(Verify, WithNoWriteTheValuesShownAreCompared)
{
    shown.setText(Field::StatusText, QStringLiteral("Not on the tracker"));
    const Verification verification = verified();
    EXPECT_EQ(verification.summary(),
              QStringLiteral("1 of %1 values differs: StatusText").arg(verification.compared()));
    EXPECT_EQ(shown.text(Field::StatusText), QStringLiteral("Not on the tracker"));
}

// A read that gets no answer ends as a read does, and compares nothing.
TEST_F(Verify, AVerifyThatGetsNoAnswerEndsAsAReadDoes)
{
    tracker.edit([](TrackerModel &m) { m.setAnswersHandshake(false); });
    const VerifyResult verified = core->verify();
    EXPECT_EQ(verified.read.outcome, Outcome::NoAnswer);
    EXPECT_FALSE(verified.comparison);
    const QString verifyStatus = view.status();

    EXPECT_EQ(core->read().outcome, Outcome::NoAnswer);
    EXPECT_EQ(verifyStatus, view.status());
    EXPECT_EQ(shown.text(Field::Callsign), QStringLiteral("NOCALL"));
    EXPECT_FALSE(view.settingsLocked());
    EXPECT_TRUE(view.readEnabled());
}

// Compared on records, without a tracker: the forms that travel alike are the same
// value, and what the reply did not give differs.
TEST(VerifyComparison, ValuesCompareAsTheTrackerStoresThem)
{
    TrackerSettings written;
    loadDefaults(written);
    ReportedSettings read;
    for (const FieldRow &row : fieldTable()) {
        if (holdsState(row.kind))
            read.setState(row.field, written.state(row.field));
        else
            read.setText(row.field, written.text(row.field));
    }
    written.setText(Field::Callsign, QStringLiteral("AB1"));
    read.setText(Field::Callsign, QStringLiteral("AB1   "));
    written.setText(Field::Ssid, QStringLiteral("09"));
    read.setText(Field::Ssid, QStringLiteral("9"));
    written.setText(Field::MapFixLon, QStringLiteral("-16.0"));
    read.setText(Field::MapFixLon, QStringLiteral("-16"));
    // Not sent while Virtual GPS is off: judged by nobody.
    read.setText(Field::VirtualGpsPosition, QStringLiteral("!0000.00N/00000.00E>"));
    EXPECT_TRUE(compareWithTracker(written, read).allSame());

    ReportedSettings silent; // a reply with no usable value
    const Verification nothing = compareWithTracker(written, silent);
    EXPECT_EQ(nothing.differing().size(), nothing.compared());
    EXPECT_EQ(valueOf(nothing, Field::Beep).read, QStringLiteral("(none)"));

    written.setState(Field::VirtualGps, 1);
    EXPECT_EQ(fieldsOf(compareWithTracker(written, read).differing()),
              QVector<Field>({Field::VirtualGps, Field::VirtualGpsPosition}));
}

} // namespace

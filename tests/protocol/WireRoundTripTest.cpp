// Every row of the settings table through the wire and back: the write's commands go
// to the simulator's tracker model, which knows the commands and reply lines without
// the settings table, and its reply comes back through the program's own receive
// handler and decoder. A value that lands in the wrong command, position or field, or
// comes back in another form, shows up here.
#include "FieldTable.h"
#include "LoadDefault.h"
#include "QtPrinters.h"
#include "ReceiveHandler.h"
#include "TrackerModel.h"
#include "TrackerSettings.h"
#include "WriteCommands.h"

#include <gtest/gtest.h>

#include <QSet>
#include <vector>

using namespace rq817;
using rq817::sim::TrackerModel;

namespace {

// A value as the table's factory values give it: the text of a text box or list,
// the state of a check box or option group as a number.
struct Value
{
    Field field;
    QString text;
};

void set(SettingsControls &settings, const Value &v)
{
    if (holdsState(fieldRow(v.field).kind))
        settings.setState(v.field, v.text.toInt());
    else
        settings.setText(v.field, v.text);
}

QString get(const SettingsControls &settings, Field f)
{
    return holdsState(fieldRow(f).kind) ? QString::number(settings.state(f)) : settings.text(f);
}

TrackerSettings factorySettings()
{
    TrackerSettings s;
    loadDefaults(s);
    return s;
}

struct Case
{
    std::vector<Value> sent; // changes from the factory values
    std::vector<Value> back; // what differs from them after the trip
};

std::string describe(const std::vector<Value> &values)
{
    QStringList parts;
    for (const Value &v : values)
        parts << QString::fromLatin1(fieldRow(v.field).name) + "=\"" + v.text + '"';
    return parts.join(QStringLiteral(", ")).toStdString();
}

// Written to a factory tracker and read back into a window showing the factory
// values. The model's own factory state matches the table's.
TrackerSettings roundTrip(const TrackerSettings &sent, TrackerModel &tracker)
{
    for (const WriteCommand &command : writeCommands()) {
        for (const QByteArray &out : command.build(sent))
            tracker.feed(out);
    }
    tracker.flush();

    TrackerSettings read = factorySettings();
    RecordedReceiveView view;
    ReceiveHandler receiver(read, view);
    receiver.receive(tracker.reply());
    return read;
}

// Each value of a row that comes back as it went: every item and coded value of a
// list, every state of a check box or option group; for the text boxes a few texts
// of their own form.
std::vector<Case> sameValueCases()
{
    const std::vector<Value> texts = {
        {Field::Callsign, "AB1CDE"},
        {Field::Callsign, "N0CALL"},
        {Field::SymbolCode, "&"},
        {Field::SymbolCode, "@"}, // "@" starts a command, but not in a value's place
        {Field::DelayTime, "0000"},
        {Field::DelayTime, "9999"},
        {Field::StatusText, ""},
        {Field::StatusText, QString::fromLatin1("caf\xe9 ~ 40 characters, a line's worth!!")},
        {Field::CommentText, "145.825MHz @ home"},
        {Field::CommentText, QString::fromLatin1("a\0b", 3)},
        {Field::Frequency, "430.1250"},
        {Field::LowSpeed, "0"},
        {Field::SlowRate, "999"},
        {Field::HighSpeed, "64"}, // the byte of "@"
        {Field::FastRate, "100"},
        {Field::TurnSlope, "1"},
        {Field::TurnAngle, "90"},
        {Field::TurnTime, "25599"}, // the largest a pair carries
    };
    std::vector<Case> cases;
    for (const Value &v : texts)
        cases.push_back({{v}, {v}});
    // The position goes only while its switch is on.
    for (const char *position : {"", "!5130.00N/00008.00W>", "!3035.00N/11417.00ErPHG1010"})
        cases.push_back({{{Field::VirtualGps, "1"}, {Field::VirtualGpsPosition, position}},
                         {{Field::VirtualGps, "1"}, {Field::VirtualGpsPosition, position}}});

    for (const FieldRow &row : fieldTable()) {
        QStringList values;
        if (row.kind == FieldKind::Check) {
            values << "0"
                   << "1";
        } else if (row.kind == FieldKind::Option) {
            for (int i = 0; i < row.items.size(); ++i)
                values << QString::number(i);
        } else {
            values = row.items;
            for (const CodeEntry &e : row.codes)
                values << e.value;
        }
        for (const QString &value : values) {
            const Value v{row.field, value};
            cases.push_back({{v}, {v}});
        }
    }
    return cases;
}

TEST(WireRoundTrip, everyRowsValuesComeBackAsTheyWent)
{
    const TrackerSettings factory = factorySettings();
    QSet<Field> travelled;
    for (const Case &c : sameValueCases()) {
        SCOPED_TRACE(describe(c.sent));
        TrackerSettings sent = factory;
        for (const Value &v : c.sent)
            set(sent, v);
        TrackerModel tracker;
        const TrackerSettings back = roundTrip(sent, tracker);
        EXPECT_TRUE(tracker.faults().isEmpty())
            << "cut short or stray: " << ::testing::PrintToString(tracker.faults());
        // Every field, so that a value landing in another one shows as well.
        for (const FieldRow &row : fieldTable())
            EXPECT_EQ(get(back, row.field), get(sent, row.field)) << row.name;
        for (const Value &v : c.sent) {
            if (get(back, v.field) == v.text && get(factory, v.field) != v.text)
                travelled.insert(v.field);
        }
    }
    // Each row that travels did so with a value other than its factory one.
    for (const FieldRow &row : fieldTable()) {
        if (row.wire.kind != WireKind::None) {
            EXPECT_TRUE(travelled.contains(row.field)) << row.name;
        }
    }
}

// Values that come back otherwise, or not at all: the tracker keeps what a command
// that was not sent would have changed.
TEST(WireRoundTrip, valuesThatComeBackInAnotherForm)
{
    const struct
    {
        const char *what;
        Case trip;
        int cutShort = 0; // the command the tracker takes as one cut short, if any
    } cases[] = {
        {"a short callsign comes back blank-filled",
         {{{Field::Callsign, "AB1"}}, {{Field::Callsign, "AB1   "}}}},
        {"SSIDs beyond the list", {{{Field::Ssid, "0"}}, {{Field::Ssid, "0"}}}},
        {"", {{{Field::Ssid, "15"}}, {{Field::Ssid, "15"}}}},
        {"", {{{Field::Ssid, "-48"}}, {{Field::Ssid, "-48"}}}},
        {"", {{{Field::Ssid, "207"}}, {{Field::Ssid, "207"}}}},
        {"an SSID is rounded as it is sent", {{{Field::Ssid, "9.6"}}, {{Field::Ssid, "10"}}}},
        {"-47 travels as -16's '!'", {{{Field::MapFixLat, "-47"}}, {{Field::MapFixLat, "-16"}}}},
        {"offsets beyond the list",
         {{{Field::MapFixLon, "-80"}, {Field::MapFixLat, "175"}},
          {{Field::MapFixLon, "-80"}, {Field::MapFixLat, "175"}}}},
        {"smart-beaconing leading zeros", {{{Field::TurnTime, "007"}}, {{Field::TurnTime, "7"}}}},
        {"a greyed check box sends nothing", {{{Field::MicE, "2"}}, {}}},
        {"", {{{Field::HighAltitude, "2"}}, {}}},
        {"a greyed virtual GPS is sent as off", {{{Field::VirtualGps, "2"}}, {}}},
        {"a greyed Digi Enable keeps the alias back too",
         {{{Field::DigiEnable, "2"}, {Field::DigiAlias, "WIDE2"}}, {}}},
        {"an alias without a code leaves the tracker's",
         {{{Field::DigiEnable, "1"}, {Field::DigiAlias, "WIDE3"}}, {{Field::DigiEnable, "1"}}},
         12},
        {"a list text without a code sends nothing", {{{Field::PttDelay, "250ms"}}, {}}},
        {"an SSID without a code keeps the callsign back",
         {{{Field::Callsign, "AB1CDE"}, {Field::Ssid, "abc"}}, {}}},
        {"one offset without a code keeps the map fix back",
         {{{Field::MapFix, "1"}, {Field::MapFixLon, "200"}}, {}}},
        {"one smart-beaconing value without a code keeps all seven back",
         {{{Field::LowSpeed, "20"}, {Field::TurnTime, "-1"}}, {}}},
        {"the position waits for its switch",
         {{{Field::VirtualGpsPosition, "!5130.00N/00008.00W>"}}, {}}},
    };
    const TrackerSettings factory = factorySettings();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + describe(c.trip.sent));
        TrackerSettings sent = factory;
        for (const Value &v : c.trip.sent)
            set(sent, v);
        TrackerSettings expected = factory;
        for (const Value &v : c.trip.back)
            set(expected, v);
        TrackerModel tracker;
        const TrackerSettings back = roundTrip(sent, tracker);
        QVector<int> cutShort;
        for (const sim::TrackerCommand &fault : tracker.faults())
            cutShort << fault.number;
        EXPECT_EQ(cutShort, c.cutShort ? QVector<int>{c.cutShort} : QVector<int>{});
        for (const FieldRow &row : fieldTable())
            EXPECT_EQ(get(back, row.field), get(expected, row.field)) << row.name;
    }
}

} // namespace

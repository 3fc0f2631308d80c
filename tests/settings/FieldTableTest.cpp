#include "FieldTable.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

using namespace rq817;

namespace {

QSet<Field> fieldsWhere(bool (*pred)(const FieldRow &))
{
    QSet<Field> fields;
    for (const FieldRow &s : fieldTable()) {
        if (pred(s))
            fields.insert(s.field);
    }
    return fields;
}

bool isList(const FieldRow &s)
{
    return s.kind == FieldKind::ListOnly || s.kind == FieldKind::EditableList;
}

} // namespace

TEST(FieldTable, holdsEveryFieldOnceInEnumOrder)
{
    ASSERT_EQ(static_cast<std::size_t>(fieldTable().size()), FieldCount);
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        EXPECT_EQ(fieldTable().at(static_cast<qsizetype>(i)).field, f) << "row " << i;
        EXPECT_EQ(fieldRow(f).field, f) << "row " << i;
    }
}

TEST(FieldTable, namesAndControlsAreUnique)
{
    QSet<QString> names;
    QSet<QString> controls;
    for (const FieldRow &s : fieldTable()) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(s.name))) << s.name;
        EXPECT_FALSE(controls.contains(QString::fromLatin1(s.control))) << s.control;
        names.insert(QString::fromLatin1(s.name));
        controls.insert(QString::fromLatin1(s.control));
    }
}

TEST(FieldTable, rowByControlFindsEachRowByItsExactControlName)
{
    for (const FieldRow &s : fieldTable())
        EXPECT_EQ(rowByControl(QString::fromLatin1(s.control)), &s) << s.control;

    EXPECT_EQ(rowByControl(QStringLiteral("Text1"))->field, Field::Callsign);
    EXPECT_EQ(rowByControl(QStringLiteral("Option2"))->field, Field::OutputMode);
    for (const char *unknown : {"", "text1", "Text16", "Label4", "Option2(0)", "CmbCommPort"})
        EXPECT_EQ(rowByControl(QString::fromLatin1(unknown)), nullptr) << unknown;
}

TEST(FieldTable, listKindsAreThoseTheWindowShows)
{
    const QSet<Field> listOnly{Field::DigiPath, Field::SymbolTable};
    const QSet<Field> editable{Field::Ssid,      Field::PttDelay,  Field::MapFixLon,
                               Field::MapFixLat, Field::DigiAlias, Field::TransMode};
    EXPECT_EQ(fieldsWhere([](const FieldRow &s) { return s.kind == FieldKind::ListOnly; }),
              listOnly);
    EXPECT_EQ(fieldsWhere([](const FieldRow &s) { return s.kind == FieldKind::EditableList; }),
              editable);
}

TEST(FieldTable, onlyTextBoxesHaveAMaximumLengthAndOnlyListsAndOptionsHaveItems)
{
    for (const FieldRow &s : fieldTable()) {
        SCOPED_TRACE(s.name);
        if (s.kind == FieldKind::Text)
            EXPECT_GT(s.maxLength, 0);
        else
            EXPECT_EQ(s.maxLength, 0);
        EXPECT_EQ(!s.items.isEmpty(), isList(s) || s.kind == FieldKind::Option);
        EXPECT_EQ(!s.codes.isEmpty(),
                  s.wire.kind == WireKind::ItemCode || s.wire.kind == WireKind::AliasCode);
    }
}

TEST(FieldTable, maximumLengthsOfTheTextBoxes)
{
    const std::pair<Field, int> rows[] = {
        {Field::Callsign, 6},     {Field::SymbolCode, 1},  {Field::DelayTime, 4},
        {Field::CommentText, 40}, {Field::StatusText, 40}, {Field::VirtualGpsPosition, 27},
        {Field::Frequency, 8},    {Field::Ctcss, 3},       {Field::LowSpeed, 3},
        {Field::SlowRate, 3},     {Field::HighSpeed, 3},   {Field::FastRate, 3},
        {Field::TurnSlope, 3},    {Field::TurnAngle, 3},   {Field::TurnTime, 3},
    };
    for (const auto &[field, length] : rows)
        EXPECT_EQ(fieldRow(field).maxLength, length) << fieldRow(field).name;
    EXPECT_EQ(fieldsWhere([](const FieldRow &s) { return s.kind == FieldKind::Text; }).size(),
              static_cast<qsizetype>(std::size(rows)));
}

TEST(FieldTable, keyFiltersAndTrimmingBelongToCallsignDelayTimeAndSmartBeaconing)
{
    const QSet<Field> digits{Field::DelayTime, Field::LowSpeed,  Field::SlowRate,  Field::HighSpeed,
                             Field::FastRate,  Field::TurnSlope, Field::TurnAngle, Field::TurnTime};
    EXPECT_EQ(fieldsWhere([](const FieldRow &s) { return s.keyFilter == KeyFilter::Digits; }),
              digits);
    EXPECT_EQ(fieldsWhere([](const FieldRow &s) { return s.keyFilter == KeyFilter::Capitals; }),
              QSet<Field>{Field::Callsign});
    EXPECT_EQ(fieldsWhere([](const FieldRow &s) { return s.editReaction == EditReaction::Trim; }),
              digits + QSet<Field>{Field::Callsign});
}

TEST(FieldTable, numberListsCountUpwards)
{
    QStringList ssid;
    for (int n = 1; n <= 14; ++n)
        ssid << QString::number(n);
    EXPECT_EQ(fieldRow(Field::Ssid).items, ssid);

    const QStringList &lon = fieldRow(Field::MapFixLon).items;
    ASSERT_EQ(lon.size(), 91);
    EXPECT_EQ(lon.first(), QStringLiteral("-45"));
    EXPECT_EQ(lon.at(45), QStringLiteral("0"));
    EXPECT_EQ(lon.last(), QStringLiteral("45"));
    EXPECT_EQ(fieldRow(Field::MapFixLat).items, lon);
}

TEST(FieldTable, everyItemOfACodedListHasExactlyOneCode)
{
    for (const FieldRow &s : fieldTable()) {
        if (s.wire.kind != WireKind::ItemCode && s.wire.kind != WireKind::AliasCode)
            continue;
        SCOPED_TRACE(s.name);
        QSet<QString> values;
        QSet<char> codes;
        for (const CodeEntry &e : s.codes) {
            EXPECT_FALSE(values.contains(e.value)) << qPrintable(e.value);
            EXPECT_FALSE(codes.contains(e.code)) << e.code;
            values.insert(e.value);
            codes.insert(e.code);
        }
        for (const QString &item : s.items)
            EXPECT_TRUE(values.contains(item)) << qPrintable(item);
    }
}

TEST(FieldTable, nonIsAnAliasValueButNoItemOfTheAliasList)
{
    const FieldRow &alias = fieldRow(Field::DigiAlias);
    EXPECT_EQ(alias.items, (QStringList{"WIDE1", "WIDE2", "WIDE1+WIDE2"}));
    ASSERT_EQ(alias.codes.size(), 4);
    EXPECT_EQ(alias.codes.first().value, QStringLiteral("Non"));
    EXPECT_EQ(alias.codes.first().code, '0');
}

TEST(FieldTable, outputModeItemsAreTheButtonCaptionsTopToBottom)
{
    const FieldRow &mode = fieldRow(Field::OutputMode);
    EXPECT_STREQ(mode.control, "Option2");
    EXPECT_EQ(mode.kind, FieldKind::Option);
    EXPECT_EQ(mode.items, (QStringList{"KISS Out", "Waypoint Out", "UI Out"}));
}

// Captions are the window's own texts, odd spacing and spelling included.
TEST(FieldTable, captionsKeepTheWindowsOwnSpelling)
{
    struct Row
    {
        Field field;
        const char *frame;
        const char *caption;
        const char *captionControl;
    };
    const Row rows[] = {
        {Field::Callsign, "Main", "Callsign", "Label4"},
        {Field::MicE, "Main", "MIC-E", ""},
        {Field::Beep, "Beep", " Enable", ""},
        {Field::HighAltitude, "Hight altitude", "Enable", ""},
        {Field::HighSpeed, "Smart beaconing", "Hight speed", "Label23"},
        {Field::VirtualGpsPosition, "Trans", "", ""},
        {Field::Frequency, "FREQ Tx/RX CTCSS", "Tx/Rx", "Label2"},
        {Field::WaitRxFree, "Busy-control", "Wait RX free", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(fieldRow(r.field).name);
        EXPECT_STREQ(fieldRow(r.field).frame, r.frame);
        EXPECT_STREQ(fieldRow(r.field).caption, r.caption);
        EXPECT_STREQ(fieldRow(r.field).captionControl, r.captionControl);
    }
}

TEST(FieldTable, factoryValuesFitTheirControls)
{
    for (const FieldRow &s : fieldTable()) {
        SCOPED_TRACE(s.name);
        if (s.field == Field::Ctcss || s.field == Field::WaitRxFree) {
            EXPECT_TRUE(s.factoryValue.isEmpty()); // Load Default leaves them alone
            continue;
        }
        ASSERT_FALSE(s.factoryValue.isEmpty());
        switch (s.kind) {
        case FieldKind::Text:
            EXPECT_LE(s.factoryValue.size(), s.maxLength);
            break;
        case FieldKind::ListOnly:
        case FieldKind::EditableList:
            EXPECT_TRUE(s.items.contains(s.factoryValue)) << qPrintable(s.factoryValue);
            break;
        case FieldKind::Check:
            EXPECT_TRUE(s.factoryValue == QLatin1String("0") ||
                        s.factoryValue == QLatin1String("1"))
                << qPrintable(s.factoryValue);
            break;
        case FieldKind::Option: {
            bool ok = false;
            const int index = s.factoryValue.toInt(&ok);
            EXPECT_TRUE(ok && index >= 0 && index < s.items.size()) << qPrintable(s.factoryValue);
            break;
        }
        }
    }
}

// A write refuses a delay time or frequency of any other width; the factory
// position report fills its box as well.
TEST(FieldTable, fixedWidthFactoryValuesFillTheirBoxExactly)
{
    for (Field f : {Field::DelayTime, Field::Frequency, Field::VirtualGpsPosition})
        EXPECT_EQ(fieldRow(f).factoryValue.size(), fieldRow(f).maxLength) << fieldRow(f).name;
}

// A command carries its values one after another from the first character after
// "@NN", the reply line in the same places; a text without a width of its own ends
// the command. One pause follows the whole command, so its rows must agree on it.
TEST(FieldTable, eachCommandsValuesFollowOneAnotherAndAgreeOnThePause)
{
    int travelling = 0;
    for (int number = 0; number <= 99; ++number) {
        const QVector<const FieldRow *> &rows = rowsOnWire(number);
        travelling += rows.size();
        if (rows.isEmpty())
            continue;
        SCOPED_TRACE(number);
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 20);
        int next = 4;
        for (const FieldRow *row : rows) {
            SCOPED_TRACE(row->name);
            EXPECT_EQ(row->wire.number, number);
            EXPECT_EQ(row->wire.position, next);
            EXPECT_EQ(row->wire.pauseMs, rows.first()->wire.pauseMs);
            EXPECT_TRUE(row->wire.width > 0 || row == rows.last());
            next = row->wire.position + row->wire.width;
        }
    }
    // Every row but CTCSS, which the tracker does not have.
    EXPECT_EQ(travelling, fieldTable().size() - 1);
    EXPECT_EQ(fieldRow(Field::Ctcss).wire.kind, WireKind::None);
}

// Load Default sets each factory value once, in one order, with its own step for the
// view between them.
TEST(FieldTable, everyFactoryValueHasAStepOfItsOwn)
{
    QSet<int> steps{FactoryViewStep};
    for (const FieldRow &s : fieldTable()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.factoryStep == 0, s.factoryValue.isEmpty());
        if (s.factoryStep == 0)
            continue;
        EXPECT_FALSE(steps.contains(s.factoryStep)) << s.factoryStep;
        steps.insert(s.factoryStep);
    }
    for (int step = 1; step <= steps.size(); ++step)
        EXPECT_TRUE(steps.contains(step)) << step;
}

// The write's checks run in one order: each step once, from 1 on, and every check says
// why it refuses; a range check has its range and a form check its form.
TEST(FieldTable, writeChecksHaveAStepOfTheirOwnAndWhatTheyTest)
{
    QVector<int> steps;
    for (const FieldRow &row : fieldTable()) {
        if (row.check.test == WriteTest::None)
            continue;
        steps << row.check.step;
        EXPECT_TRUE(*row.check.refusal) << row.name;
        EXPECT_TRUE(row.check.test != WriteTest::InRange || row.trackerRange) << row.name;
        EXPECT_TRUE(row.check.test != WriteTest::Form ||
                    qsizetype(qstrlen(row.check.form)) == row.maxLength)
            << row.name;
    }
    std::sort(steps.begin(), steps.end());
    for (int i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], i + 1);
}

// An enable rule tests what its source holds: a check box is checked or not, the trans
// mode smart or not; a control greyed for good or by the firmware names itself.
TEST(FieldTable, enableRulesTestWhatTheirSourceHolds)
{
    for (const FieldRow &row : fieldTable()) {
        for (const EnableRule &rule : row.enable) {
            SCOPED_TRACE(row.name);
            EXPECT_TRUE(rule.on) << "a rule that nothing runs";
            for (const std::optional<EnableCondition> &c :
                 {std::optional(rule.when), rule.orWhen}) {
                if (!c)
                    continue;
                switch (c->test) {
                case EnableTest::Checked:
                case EnableTest::Unchecked:
                    EXPECT_EQ(fieldRow(c->source).kind, FieldKind::Check);
                    break;
                case EnableTest::Smart:
                case EnableTest::NotSmart:
                    EXPECT_EQ(c->source, Field::TransMode);
                    break;
                case EnableTest::Never:
                case EnableTest::HasFunction:
                    EXPECT_EQ(c->source, row.field);
                    break;
                }
                EXPECT_NE(c->source == row.field, c->test < EnableTest::Never)
                    << "a control that switches itself";
            }
        }
    }
}

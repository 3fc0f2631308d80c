#include "FieldTable.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace rq817 {

namespace {

QStringList numberItems(NumberRange range)
{
    QStringList items;
    for (int n = range.lowest; n <= range.highest; ++n)
        items << QString::number(n);
    return items;
}

// The numbers the tracker takes: every SSID, and the map-fix offsets, which the lists
// offer whole.
constexpr NumberRange TrackerSsids{0, 15};
constexpr NumberRange MapFixOffsets{-45, 45};
// The SSIDs the list offers.
constexpr NumberRange OfferedSsids{1, 14};

// Where a value travels; see WirePlace.
WirePlace on(int number, int position, int width, WireKind kind, int pauseMs = 200)
{
    return WirePlace{number, pauseMs, position, width, kind};
}

// When Load Default sets a value, and whether it disables the control after.
struct Factory
{
    const char *value;
    int step;
    bool disables = false;
};

// Row builders, one per kind of control, so that each row names only what sets
// it apart.
FieldRow row(Field f, const char *name, const char *control, FieldKind kind, WirePlace wire,
             const char *frame, const char *caption, const char *captionControl, Factory factory)
{
    FieldRow s{};
    s.field = f;
    s.name = name;
    s.control = control;
    s.kind = kind;
    s.hint = "";
    s.wire = wire;
    s.frame = frame;
    s.caption = caption;
    s.captionControl = captionControl;
    s.keyFilter = KeyFilter::None;
    s.editReaction = EditReaction::None;
    s.factoryValue = QString::fromLatin1(factory.value);
    s.factoryStep = factory.step;
    if (factory.disables)
        s.enable << EnableRule{{f, EnableTest::Never}, RuleEvent::Factory};
    return s;
}

FieldRow text(Field f, const char *name, const char *control, int maxLength, WirePlace wire,
              const char *frame, const char *caption, const char *captionControl, Factory factory,
              KeyFilter keys = KeyFilter::None)
{
    FieldRow s =
        row(f, name, control, FieldKind::Text, wire, frame, caption, captionControl, factory);
    s.maxLength = maxLength;
    s.keyFilter = keys;
    // Only the filtered boxes clean up after an edit.
    s.editReaction = keys == KeyFilter::None ? EditReaction::None : EditReaction::Trim;
    return s;
}

// A text box whose tooltip says more than its length.
FieldRow hinted(FieldRow s, const char *hint)
{
    s.hint = hint;
    return s;
}

// Also serves the option group, whose items are its button captions.
FieldRow list(Field f, const char *name, const char *control, FieldKind kind,
              const QStringList &items, const QVector<CodeEntry> &codes, WirePlace wire,
              const char *frame, const char *caption, const char *captionControl, Factory factory)
{
    FieldRow s = row(f, name, control, kind, wire, frame, caption, captionControl, factory);
    s.items = items;
    s.codes = codes;
    return s;
}

// A list of whole numbers, of which the tracker takes these.
FieldRow ranged(FieldRow s, NumberRange range)
{
    s.trackerRange = range;
    return s;
}

using E = RuleEvent;

// What enables and disables the control; see EnableRule.
FieldRow enabledBy(FieldRow s, std::initializer_list<EnableRule> rules)
{
    for (const EnableRule &rule : rules)
        s.enable << rule;
    return s;
}

// A fixed position (Virtual GPS) replaces the symbol, the status text, the trans mode,
// MIC-E and the switch-off.
const EnableRule ReplacedByFixedPosition{{Field::VirtualGps, EnableTest::Unchecked},
                                         E::Change | E::Fill};
// A firmware without the function greys its box; the one without the other function
// has it.
EnableRule firmwareFunction(Field f)
{
    return {{f, EnableTest::HasFunction}, E::Firmware};
}

// What a write asks of the value; see WriteCheck.
FieldRow checked(FieldRow s, WriteCheck check)
{
    s.check = check;
    return s;
}

// The write's checks in their order, the tracker tool's own four first (callsign,
// delay time, map-fix offsets, frequency), then what no command could carry as meant.
// The texts are the status line's; see WriteCheck.
const WriteCheck CallsignCheck{
    WriteTest::AtLeast,
    1,
    3,
    "",
    QT_TRANSLATE_NOOP("WriteChecks", "Callsigh must be more than three character"),
    false};
const WriteCheck DelayTimeCheck{
    WriteTest::Form, 2, 0, "xxxx",
    //: %2 and %3 are the lowest and the highest delay time, as 0000 and 9999.
    QT_TRANSLATE_NOOP("WriteChecks", "Delay Time Value Must be %2-%3 .")};
WriteCheck mapFixCheck(int step)
{
    return {
        WriteTest::InRange, step, 0, "",
        //: %2 and %3 are the lowest and the highest offset, as -45 and 45.
        QT_TRANSLATE_NOOP("WriteChecks", "Longitude And Latitude Value Must be %2 ---%3 Between")};
}
const WriteCheck FrequencyCheck{WriteTest::Form, 5, 0, "xxx.xxxx",
                                //: %4 is the frequency's form, as xxx.xxxx.
                                QT_TRANSLATE_NOOP("WriteChecks", "Tx/Rx Value Must be %4 .")};
// Another SSID goes out as a character that is no SSID ("@" for 16), and the tracker
// takes it as it comes.
const WriteCheck SsidCheck{WriteTest::InRange, 6, 0, "",
                           //: %1 is a field's caption.
                           QT_TRANSLATE_NOOP("WriteChecks", "%1 Value Must be %2-%3 .")};
// Without it the symbol command goes out a byte short, and the tracker takes the
// table's character for the symbol.
const WriteCheck SymbolCheck{WriteTest::FillsBox, 7, 0, "",
                             //: %1 is a field's caption.
                             QT_TRANSLATE_NOOP("WriteChecks", "%1 Value Must be one character .")};
// The range said is what the box takes; a read may have shown more, which goes back.
WriteCheck smartCheck(int step)
{
    return {WriteTest::SmartNumber, step, 0, "",
            QT_TRANSLATE_NOOP("WriteChecks", "%1 Value Must be %2-%3 .")};
}

// A check box carries its own caption.
FieldRow check(Field f, const char *name, const char *control, WirePlace wire, const char *frame,
               const char *caption, Factory factory)
{
    return row(f, name, control, FieldKind::Check, wire, frame, caption, "", factory);
}

// The seven values share one command, two bytes each in the order of
// SmartBeaconingFields.
FieldRow smart(Field f, const char *name, const char *control, const char *caption,
               const char *captionControl, Factory factory)
{
    int index = 0;
    while (SmartBeaconingFields[index] != f)
        ++index;
    // Only a pick of the trans mode switches them: a read's mode leaves them as they are.
    return enabledBy(
        checked(text(f, name, control, 3, on(18, 4 + 2 * index, 2, WireKind::SmartPair, 300),
                     QT_TRANSLATE_NOOP("FieldTable", "Smart beaconing"), caption, captionControl,
                     factory, KeyFilter::Digits),
                smartCheck(8 + index)),
        {{{Field::TransMode, EnableTest::Smart}, E::Pick | E::Factory | E::Fill}});
}

QVector<FieldRow> buildTable()
{
    using K = FieldKind;
    using W = WireKind;

    const QStringList ssidItems = numberItems(OfferedSsids);
    const QStringList mapFixItems = numberItems(MapFixOffsets);
    const QStringList digiPathItems{
        "Non",     "WIDE1-1",         "WIDE1-1 WIDE2-1", "WIDE1-1 WIDE2-2",
        "TEMP1-1", "TEMP1-1 WIDE2-1", "WIDE2-1"};
    const QVector<CodeEntry> digiPathCodes{
        {"Non", '0'},
        {"WIDE1-1", '1'},
        {"WIDE1-1 WIDE2-1", '2'},
        {"WIDE1-1 WIDE2-2", '3'},
        {"TEMP1-1", '4'},
        {"TEMP1-1 WIDE2-1", '5'},
        {"WIDE2-1", '6'},
    };
    const QStringList symbolTableItems{"/", "\\"};
    const QStringList pttItems{"60ms", "120ms", "180ms", "300ms", "480ms", "600ms", "1000ms"};
    const QVector<CodeEntry> pttCodes{
        {"60ms", '1'},  {"120ms", '2'}, {"180ms", '3'},  {"300ms", '4'},
        {"480ms", '5'}, {"600ms", '6'}, {"1000ms", '7'},
    };
    const QStringList transItems{"Manual", "Auto", "Manual+Auto", "Smart", "Smart+Manual"};
    const QVector<CodeEntry> transCodes{
        {"Manual", '1'}, {"Auto", '2'}, {"Manual+Auto", '3'}, {"Smart", '4'}, {"Smart+Manual", '5'},
    };
    // "Non" is only ever shown when a read delivers it, so it has a code but no item.
    const QStringList aliasItems{"WIDE1", "WIDE2", "WIDE1+WIDE2"};
    const QVector<CodeEntry> aliasCodes{
        {"Non", '0'}, {"WIDE1", '1'}, {"WIDE2", '2'}, {"WIDE1+WIDE2", '3'}};
    const QStringList outputCaptions{"KISS Out", "Waypoint Out", "UI Out"};
    const QVector<CodeEntry> noCodes;

    // Captions and frame titles are marked for translation and translated where they
    // are shown; everything else here is a value.
    // Ctcss and WaitRxFree carry no factory value: Load Default leaves them alone.
    return {
        hinted(checked(text(Field::Callsign, "Callsign", "Text1", 6, on(1, 4, 6, W::PaddedCallsign),
                            QT_TRANSLATE_NOOP("FieldTable", "Main"),
                            QT_TRANSLATE_NOOP("FieldTable", "Callsign"), "Label4", {"NOCALL", 1},
                            KeyFilter::Capitals),
                       CallsignCheck),
               //: %2 is the fewest characters.
               QT_TRANSLATE_N_NOOP("FieldTable", "%2 to %n letters and digits, such as %1")),
        checked(ranged(list(Field::Ssid, "Ssid", "Combo5", K::EditableList, ssidItems, noCodes,
                            on(1, 10, 1, W::SsidCode), QT_TRANSLATE_NOOP("FieldTable", "Main"),
                            QT_TRANSLATE_NOOP("FieldTable", "SSID"), "Label8", {"9", 2}),
                       TrackerSsids),
                SsidCheck),
        list(Field::DigiPath, "DigiPath", "Combo1", K::ListOnly, digiPathItems, digiPathCodes,
             on(5, 4, 1, W::ItemCode), QT_TRANSLATE_NOOP("FieldTable", "Main"),
             QT_TRANSLATE_NOOP("FieldTable", "Digi Path"), "Label5", {"WIDE1-1 WIDE2-1", 3}),
        enabledBy(list(Field::SymbolTable, "SymbolTable", "Combo7", K::ListOnly, symbolTableItems,
                       noCodes, on(6, 5, 1, W::ItemItself), QT_TRANSLATE_NOOP("FieldTable", "Main"),
                       QT_TRANSLATE_NOOP("FieldTable", "Symbol"), "Label6", {"/", 4}),
                  {ReplacedByFixedPosition}),
        enabledBy(
            checked(text(Field::SymbolCode, "SymbolCode", "Text4", 1,
                         on(6, 4, 1, W::SymbolCharacter), QT_TRANSLATE_NOOP("FieldTable", "Main"),
                         QT_TRANSLATE_NOOP("FieldTable", "Overlay"), "Label7", {">", 5}),
                    SymbolCheck),
            {ReplacedByFixedPosition}),
        list(Field::PttDelay, "PttDelay", "Combo2", K::EditableList, pttItems, pttCodes,
             on(2, 4, 1, W::ItemCode), QT_TRANSLATE_NOOP("FieldTable", "Main"),
             QT_TRANSLATE_NOOP("FieldTable", "PTT Delay ms"), "Label10", {"300ms", 6}),
        enabledBy(check(Field::MicE, "MicE", "Check1", on(4, 4, 1, W::CheckCode),
                        QT_TRANSLATE_NOOP("FieldTable", "Main"),
                        QT_TRANSLATE_NOOP("FieldTable", "MIC-E"), {"1", 7}),
                  {ReplacedByFixedPosition}),
        // No caption beside the group: the buttons carry theirs, and the factory value
        // is the index of "KISS Out".
        list(Field::OutputMode, "OutputMode", "Option2", K::Option, outputCaptions, noCodes,
             on(3, 4, 1, W::OptionCode), QT_TRANSLATE_NOOP("FieldTable", "Output"), "", "",
             {"0", 14}),
        check(Field::MapFix, "MapFix", "Check4", on(14, 4, 1, W::CheckCode, 300),
              QT_TRANSLATE_NOOP("FieldTable", "CHINA Only"),
              QT_TRANSLATE_NOOP("FieldTable", "Map fix"), {"0", 15}),
        checked(ranged(list(Field::MapFixLon, "MapFixLon", "Combo6", K::EditableList, mapFixItems,
                            noCodes, on(14, 5, 1, W::MapFixOffset, 300),
                            QT_TRANSLATE_NOOP("FieldTable", "CHINA Only"),
                            QT_TRANSLATE_NOOP("FieldTable", "Lon"), "Label15", {"0", 16}),
                       MapFixOffsets),
                mapFixCheck(3)),
        checked(ranged(list(Field::MapFixLat, "MapFixLat", "Combo4", K::EditableList, mapFixItems,
                            noCodes, on(14, 6, 1, W::MapFixOffset, 300),
                            QT_TRANSLATE_NOOP("FieldTable", "CHINA Only"),
                            QT_TRANSLATE_NOOP("FieldTable", "Lat"), "Label16", {"0", 17}),
                       MapFixOffsets),
                mapFixCheck(4)),
        check(Field::Beep, "Beep", "Check3", on(17, 4, 1, W::CheckOnUnlessOff),
              QT_TRANSLATE_NOOP("FieldTable", "Beep"), QT_TRANSLATE_NOOP("FieldTable", " Enable"),
              {"1", 31}),
        enabledBy(check(Field::AutoOff, "AutoOff", "Check5", on(13, 4, 1, W::CheckCode),
                        QT_TRANSLATE_NOOP("FieldTable", "Auto Off"),
                        QT_TRANSLATE_NOOP("FieldTable", "90 Min Off"), {"0", 18}),
                  {ReplacedByFixedPosition, firmwareFunction(Field::AutoOff)}),
        check(Field::HighAltitude, "HighAltitude", "Check7", on(19, 4, 1, W::CheckOnUnlessOff),
              QT_TRANSLATE_NOOP("FieldTable", "Hight altitude"),
              QT_TRANSLATE_NOOP("FieldTable", "Enable"), {"0", 26}),
        check(Field::WaitRxFree, "WaitRxFree", "Check8", on(20, 4, 1, W::CheckOnUnlessOff),
              QT_TRANSLATE_NOOP("FieldTable", "Busy-control"),
              QT_TRANSLATE_NOOP("FieldTable", "Wait RX free"), {"", 0}),
        enabledBy(check(Field::DigiEnable, "DigiEnable", "Check2", on(12, 4, 1, W::CheckCode),
                        QT_TRANSLATE_NOOP("FieldTable", "DIGI"),
                        QT_TRANSLATE_NOOP("FieldTable", "Digi Enable"), {"0", 10}),
                  {firmwareFunction(Field::DigiEnable)}),
        enabledBy(list(Field::DigiAlias, "DigiAlias", "Combo8", K::EditableList, aliasItems,
                       aliasCodes, on(12, 5, 1, W::AliasCode),
                       QT_TRANSLATE_NOOP("FieldTable", "DIGI"),
                       QT_TRANSLATE_NOOP("FieldTable", "ALIAS"), "Label3", {"WIDE1", 11, true}),
                  {{{Field::DigiEnable, EnableTest::Checked}, E::Change | E::Fill | E::Start}}),
        text(Field::CommentText, "CommentText", "Text7", 40, on(10, 4, 0, W::VariableText, 500),
             QT_TRANSLATE_NOOP("FieldTable", "Text"),
             QT_TRANSLATE_NOOP("FieldTable", "Comment Text"), "Label11", {"144.640MHz", 9}),
        enabledBy(text(Field::StatusText, "StatusText", "Text6", 40,
                       on(9, 4, 0, W::VariableText, 500), QT_TRANSLATE_NOOP("FieldTable", "Text"),
                       QT_TRANSLATE_NOOP("FieldTable", "Status Text"), "Label22", {"RQ817", 8}),
                  {ReplacedByFixedPosition}),
        enabledBy(
            list(Field::TransMode, "TransMode", "Combo3", K::EditableList, transItems, transCodes,
                 on(7, 4, 1, W::ItemCode), QT_TRANSLATE_NOOP("FieldTable", "Trans"),
                 QT_TRANSLATE_NOOP("FieldTable", "Trans Mode"), "Label14", {"Manual+Auto", 12}),
            {ReplacedByFixedPosition}),
        enabledBy(
            hinted(
                checked(text(Field::DelayTime, "DelayTime", "Text10", 4,
                             on(8, 4, 0, W::UnendedText), QT_TRANSLATE_NOOP("FieldTable", "Trans"),
                             QT_TRANSLATE_NOOP("FieldTable", "Delay Time(s)"), "Label13",
                             {"0015", 13}, KeyFilter::Digits),
                        DelayTimeCheck),
                //: %2 and %3 are the lowest and the highest delay time, as 0000 and 9999.
                QT_TRANSLATE_NOOP("FieldTable", "Four digits: %2 to %3 seconds")),
            {// A pick of the trans mode, a read's and Load Default's switch the delay
             // by the mode alone; a fixed position beacons at the delay whatever it is.
             {{Field::TransMode, EnableTest::NotSmart}, E::Pick | E::Factory | E::Read | E::Fill},
             {{Field::VirtualGps, EnableTest::Checked},
              E::Change | E::Fill,
              EnableCondition{Field::TransMode, EnableTest::NotSmart}}}),
        check(Field::VirtualGps, "VirtualGps", "Check6", on(15, 4, 1, W::GpsSwitch),
              QT_TRANSLATE_NOOP("FieldTable", "Trans"),
              QT_TRANSLATE_NOOP("FieldTable", "Virtual GPS"), {"0", 27}),
        // The position box sits right of its check box and has no caption of its own.
        enabledBy(
            hinted(text(Field::VirtualGpsPosition, "VirtualGpsPosition", "Text2", 27,
                        on(15, 5, 27, W::GpsPosition), QT_TRANSLATE_NOOP("FieldTable", "Trans"), "",
                        "", {"!3035.00N/11417.00ErPHG1010", 28, true}),
                   QT_TRANSLATE_N_NOOP("FieldTable",
                                       "Up to %n characters: a position in APRS form, such as %1")),
            {{{Field::VirtualGps, EnableTest::Checked}, E::Change | E::Fill},
             // A read greys it while unchecked even when the box did not change.
             {{Field::VirtualGps, EnableTest::Checked}, E::Read, std::nullopt, true}}),
        hinted(checked(text(Field::Frequency, "Frequency", "Text3", 8, on(16, 4, 8, W::FixedText),
                            QT_TRANSLATE_NOOP("FieldTable", "FREQ Tx/RX CTCSS"),
                            QT_TRANSLATE_NOOP("FieldTable", "Tx/Rx"), "Label2", {"144.6400", 30}),
                       FrequencyCheck),
               //: %4 is the frequency's form, as xxx.xxxx; %1 an example.
               QT_TRANSLATE_NOOP("FieldTable", "MHz, in the form %4, such as %1")),
        enabledBy(hinted(text(Field::Ctcss, "Ctcss", "Text5", 3, WirePlace{},
                              QT_TRANSLATE_NOOP("FieldTable", "FREQ Tx/RX CTCSS"),
                              QT_TRANSLATE_NOOP("FieldTable", "CTCSS"), "Label21", {"", 0}),
                         QT_TRANSLATE_NOOP("FieldTable", "Not sent to the tracker")),
                  {// The tracker has no such setting.
                   {{Field::Ctcss, EnableTest::Never}, E::Start}}),
        smart(Field::LowSpeed, "LowSpeed", "Text8", QT_TRANSLATE_NOOP("FieldTable", "Low speed"),
              "Label12", {"10", 19}),
        smart(Field::SlowRate, "SlowRate", "Text9", QT_TRANSLATE_NOOP("FieldTable", "Slow rate"),
              "Label24", {"300", 20}),
        smart(Field::HighSpeed, "HighSpeed", "Text11",
              QT_TRANSLATE_NOOP("FieldTable", "Hight speed"), "Label23", {"60", 21}),
        smart(Field::FastRate, "FastRate", "Text12", QT_TRANSLATE_NOOP("FieldTable", "Fast rate"),
              "Label25", {"10", 22}),
        smart(Field::TurnSlope, "TurnSlope", "Text13",
              QT_TRANSLATE_NOOP("FieldTable", "Turn slope"), "Label26", {"240", 23}),
        smart(Field::TurnAngle, "TurnAngle", "Text14",
              QT_TRANSLATE_NOOP("FieldTable", "Turn angle"), "Label27", {"28", 24}),
        smart(Field::TurnTime, "TurnTime", "Text15", QT_TRANSLATE_NOOP("FieldTable", "Turn time"),
              "Label28", {"5", 25}),
    };
}

} // namespace

const QVector<FieldRow> &fieldTable()
{
    static const QVector<FieldRow> table = buildTable();
    return table;
}

const FieldRow &fieldRow(Field f)
{
    return fieldTable().at(static_cast<qsizetype>(indexOf(f)));
}

QString fieldCaption(Field f)
{
    const FieldRow &row = fieldRow(f);
    if (!*row.caption)
        return QString::fromLatin1(row.name);
    return QCoreApplication::translate("FieldTable", row.caption).trimmed();
}

bool isSmartTransMode(const QString &transMode)
{
    return transMode == QLatin1String("Smart") || transMode == QLatin1String("Smart+Manual");
}

const FieldRow *rowByControl(const QString &control)
{
    static const QHash<QString, const FieldRow *> byControl = [] {
        QHash<QString, const FieldRow *> map;
        for (const FieldRow &s : fieldTable())
            map.insert(QString::fromLatin1(s.control), &s);
        return map;
    }();
    return byControl.value(control, nullptr);
}

const QVector<const FieldRow *> &rowsOnWire(int number)
{
    static const QVector<QVector<const FieldRow *>> byNumber = [] {
        QVector<QVector<const FieldRow *>> rows;
        for (const FieldRow &s : fieldTable()) {
            if (s.wire.kind == WireKind::None)
                continue;
            if (rows.size() <= s.wire.number)
                rows.resize(s.wire.number + 1);
            rows[s.wire.number].push_back(&s);
        }
        for (QVector<const FieldRow *> &line : rows)
            std::sort(line.begin(), line.end(), [](const FieldRow *a, const FieldRow *b) {
                return a->wire.position < b->wire.position;
            });
        return rows;
    }();
    static const QVector<const FieldRow *> none;
    return number >= 0 && number < byNumber.size() ? byNumber.at(number) : none;
}

} // namespace rq817

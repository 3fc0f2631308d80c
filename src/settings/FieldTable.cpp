#include "FieldTable.h"

#include <QHash>

namespace rq817 {

namespace {

QStringList numberItems(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

// Row builders, one per kind of control, so that each row names only what sets
// it apart.
FieldRow row(Field f, const char *name, const char *control, FieldKind kind, WireKind wire,
             const char *frame, const char *caption, const char *captionControl,
             const char *factory)
{
    FieldRow s{};
    s.field = f;
    s.name = name;
    s.control = control;
    s.kind = kind;
    s.wire = wire;
    s.frame = frame;
    s.caption = caption;
    s.captionControl = captionControl;
    s.keyFilter = KeyFilter::None;
    s.editReaction = EditReaction::None;
    s.factoryValue = QString::fromLatin1(factory);
    return s;
}

FieldRow text(Field f, const char *name, const char *control, int maxLength, WireKind wire,
              const char *frame, const char *caption, const char *captionControl,
              const char *factory, KeyFilter keys = KeyFilter::None)
{
    FieldRow s =
        row(f, name, control, FieldKind::Text, wire, frame, caption, captionControl, factory);
    s.maxLength = maxLength;
    s.keyFilter = keys;
    // Only the filtered boxes clean up after an edit.
    s.editReaction = keys == KeyFilter::None ? EditReaction::None : EditReaction::Trim;
    return s;
}

// Also serves the option group, whose items are its button captions.
FieldRow list(Field f, const char *name, const char *control, FieldKind kind,
              const QStringList &items, const QVector<CodeEntry> &codes, WireKind wire,
              const char *frame, const char *caption, const char *captionControl,
              const char *factory)
{
    FieldRow s = row(f, name, control, kind, wire, frame, caption, captionControl, factory);
    s.items = items;
    s.codes = codes;
    return s;
}

// A check box carries its own caption.
FieldRow check(Field f, const char *name, const char *control, const char *frame,
               const char *caption, const char *factory)
{
    return row(f, name, control, FieldKind::Check, WireKind::CheckCode, frame, caption, "",
               factory);
}

FieldRow smart(Field f, const char *name, const char *control, const char *caption,
               const char *captionControl, const char *factory)
{
    return text(f, name, control, 3, WireKind::SmartPair, "Smart beaconing", caption,
                captionControl, factory, KeyFilter::Digits);
}

QVector<FieldRow> buildTable()
{
    using K = FieldKind;
    using W = WireKind;

    const QStringList ssidItems = numberItems(1, 14);
    const QStringList mapFixItems = numberItems(-45, 45);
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

    // Ctcss and WaitRxFree carry no factory value: Load Default leaves them alone.
    return {
        text(Field::Callsign, "Callsign", "Text1", 6, W::PaddedCallsign, "Main", "Callsign",
             "Label4", "NOCALL", KeyFilter::Capitals),
        list(Field::Ssid, "Ssid", "Combo5", K::EditableList, ssidItems, noCodes, W::SsidCode,
             "Main", "SSID", "Label8", "9"),
        list(Field::DigiPath, "DigiPath", "Combo1", K::ListOnly, digiPathItems, digiPathCodes,
             W::ItemCode, "Main", "Digi Path", "Label5", "WIDE1-1 WIDE2-1"),
        list(Field::SymbolTable, "SymbolTable", "Combo7", K::ListOnly, symbolTableItems, noCodes,
             W::ItemItself, "Main", "Symbol", "Label6", "/"),
        text(Field::SymbolCode, "SymbolCode", "Text4", 1, W::FixedText, "Main", "Overlay", "Label7",
             ">"),
        list(Field::PttDelay, "PttDelay", "Combo2", K::EditableList, pttItems, pttCodes,
             W::ItemCode, "Main", "PTT Delay ms", "Label10", "300ms"),
        check(Field::MicE, "MicE", "Check1", "Main", "MIC-E", "1"),
        // No caption beside the group: the buttons carry theirs, and the factory value
        // is the index of "KISS Out".
        list(Field::OutputMode, "OutputMode", "Option2", K::Option, outputCaptions, noCodes,
             W::OptionCode, "Output", "", "", "0"),
        check(Field::MapFix, "MapFix", "Check4", "CHINA Only", "Map fix", "0"),
        list(Field::MapFixLon, "MapFixLon", "Combo6", K::EditableList, mapFixItems, noCodes,
             W::MapFixOffset, "CHINA Only", "Lon", "Label15", "0"),
        list(Field::MapFixLat, "MapFixLat", "Combo4", K::EditableList, mapFixItems, noCodes,
             W::MapFixOffset, "CHINA Only", "Lat", "Label16", "0"),
        check(Field::Beep, "Beep", "Check3", "Beep", " Enable", "1"),
        check(Field::AutoOff, "AutoOff", "Check5", "Auto Off", "90 Min Off", "0"),
        check(Field::HighAltitude, "HighAltitude", "Check7", "Hight altitude", "Enable", "0"),
        check(Field::WaitRxFree, "WaitRxFree", "Check8", "Busy-control", "Wait RX free", ""),
        check(Field::DigiEnable, "DigiEnable", "Check2", "DIGI", "Digi Enable", "0"),
        list(Field::DigiAlias, "DigiAlias", "Combo8", K::EditableList, aliasItems, aliasCodes,
             W::ItemCode, "DIGI", "ALIAS", "Label3", "WIDE1"),
        text(Field::CommentText, "CommentText", "Text7", 40, W::VariableText, "Text",
             "Comment Text", "Label11", "144.640MHz"),
        text(Field::StatusText, "StatusText", "Text6", 40, W::VariableText, "Text", "Status Text",
             "Label22", "RQ817"),
        list(Field::TransMode, "TransMode", "Combo3", K::EditableList, transItems, transCodes,
             W::ItemCode, "Trans", "Trans Mode", "Label14", "Manual+Auto"),
        text(Field::DelayTime, "DelayTime", "Text10", 4, W::FixedText, "Trans", "Delay Time(s)",
             "Label13", "0015", KeyFilter::Digits),
        check(Field::VirtualGps, "VirtualGps", "Check6", "Trans", "Virtual GPS", "0"),
        // The position box sits right of its check box and has no caption of its own.
        text(Field::VirtualGpsPosition, "VirtualGpsPosition", "Text2", 27, W::VariableText, "Trans",
             "", "", "!3035.00N/11417.00ErPHG1010"),
        text(Field::Frequency, "Frequency", "Text3", 8, W::FixedText, "FREQ Tx/RX CTCSS", "Tx/Rx",
             "Label2", "144.6400"),
        text(Field::Ctcss, "Ctcss", "Text5", 3, W::None, "FREQ Tx/RX CTCSS", "CTCSS", "Label21",
             ""),
        smart(Field::LowSpeed, "LowSpeed", "Text8", "Low speed", "Label12", "10"),
        smart(Field::SlowRate, "SlowRate", "Text9", "Slow rate", "Label24", "300"),
        smart(Field::HighSpeed, "HighSpeed", "Text11", "Hight speed", "Label23", "60"),
        smart(Field::FastRate, "FastRate", "Text12", "Fast rate", "Label25", "10"),
        smart(Field::TurnSlope, "TurnSlope", "Text13", "Turn slope", "Label26", "240"),
        smart(Field::TurnAngle, "TurnAngle", "Text14", "Turn angle", "Label27", "28"),
        smart(Field::TurnTime, "TurnTime", "Text15", "Turn time", "Label28", "5"),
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

} // namespace rq817

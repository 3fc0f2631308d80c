#include "ReplyDecoder.h"

#include "FieldTable.h"
#include "PrintableBytes.h"
#include "WireForm.h"

#include <algorithm>
#include <optional>

namespace rq817 {
namespace {

// A text that runs "to the end of the line" is taken to this many characters at
// most. The decoder runs after every received byte, and a line that never ends
// must not make each call dearer than the one before; the tracker's own texts are
// far shorter. A longer line's text is cut here, and a settings file takes texts up
// to this length, so that a read can always be saved.
constexpr qsizetype MaxLineText = wire::LongestReplyText;

// A reply line read by position, the first character being position 1. A position
// beyond the end reads as nothing, so a line still arriving sets what it has.
class ReplyLine
{
public:
    explicit ReplyLine(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    std::optional<char> at(qsizetype position) const
    {
        if (position > m_bytes.size())
            return std::nullopt;
        return m_bytes[position - 1];
    }

    // Up to `count` characters from `position`; fewer while the line is shorter.
    QString text(qsizetype position, qsizetype count) const
    {
        if (position > m_bytes.size())
            return {};
        const QByteArrayView rest = m_bytes.sliced(position - 1);
        return wire::fromBytes(rest.first(std::min(count, rest.size())).toByteArray());
    }

    QString textToEnd(qsizetype position) const { return text(position, MaxLineText); }

private:
    QByteArrayView m_bytes;
};

std::optional<int> checkStateForCode(std::optional<char> code)
{
    for (int state : {0, 1}) {
        if (code && wire::checkCode(state) == *code)
            return state;
    }
    return std::nullopt;
}

// "0" and "1" set the box; anything else, or nothing yet, leaves it.
bool setCheckFromCode(SettingsControls &settings, Field f, std::optional<char> code)
{
    const std::optional<int> state = checkStateForCode(code);
    if (state)
        settings.setState(f, *state);
    return state.has_value();
}

// The tracker's switches that count as on unless they say "0", even before their
// character has arrived.
void setOnUnlessOff(SettingsControls &settings, Field f, std::optional<char> code)
{
    settings.setState(f, checkStateForCode(code) == 0 ? 0 : 1);
}

// Whether the code was one of the list's, which the list then shows.
bool setListFromCode(SettingsControls &settings, Field f, std::optional<char> code)
{
    if (!code)
        return false;
    const std::optional<QString> value = wire::valueForCode(f, *code);
    if (value)
        settings.setText(f, *value);
    return value.has_value();
}

// "!" (the code of -47) stands for -16. The test is on the box's text, so a -47
// the box already shows, with its own character not yet arrived, becomes -16 too.
void showMapFixSpecial(SettingsControls &settings, Field f)
{
    bool isNumber = false;
    const double value = settings.text(f).toDouble(&isNumber);
    if (isNumber && value == -47)
        settings.setText(f, QString::number(wire::mapFixFromCode('!')));
}

// The firmware's name says which of the two functions it lacks: "A...T" has no
// digipeater, "A...4" no automatic switch-off.
std::optional<Field> lackingFunction(const ReplyLine &line)
{
    if (line.at(4) != 'A')
        return std::nullopt;
    if (line.at(8) == 'T')
        return Field::DigiEnable;
    if (line.at(8) == '4')
        return Field::AutoOff;
    return std::nullopt;
}

// The box of the function the firmware lacks shows greyed.
void decodeVersion(const ReplyLine &line, SettingsControls &settings, ReceiveView &view)
{
    view.showVersion(line.textToEnd(4));
    if (const std::optional<Field> lacking = lackingFunction(line)) {
        settings.setState(*lacking, 2);
        followEnableRules(settings, *lacking, RuleEvent::Firmware);
    }
}

// Any character gives a number; the write judges its range.
bool setNumberFromCode(SettingsControls &settings, Field f, std::optional<char> code,
                       int (*fromCode)(unsigned char))
{
    if (code)
        settings.setText(f, QString::number(fromCode(static_cast<unsigned char>(*code))));
    return code.has_value();
}

// Only a whole pair gives a value: a pair not fully arrived leaves its field, and
// every later one, as it is.
bool setSmartFromPair(SettingsControls &settings, Field f, std::optional<char> high,
                      std::optional<char> low)
{
    if (high && low)
        settings.setText(f, QString::number(wire::smartFromPair(static_cast<unsigned char>(*high),
                                                                static_cast<unsigned char>(*low))));
    return high && low;
}

bool setOptionFromCode(SettingsControls &settings, Field f, std::optional<char> code)
{
    const std::optional<int> index = code ? wire::outputModeIndex(*code) : std::nullopt;
    if (index)
        settings.setState(f, *index);
    return index.has_value();
}

// One field's value from its place in the line; whether the line gave one.
bool decodeField(const FieldRow &row, const ReplyLine &line, SettingsControls &settings)
{
    const Field f = row.field;
    const qsizetype position = row.wire.position;
    const std::optional<char> code = line.at(position);
    switch (row.wire.kind) {
    case WireKind::CheckCode:
        return setCheckFromCode(settings, f, code);
    case WireKind::CheckOnUnlessOff:
        setOnUnlessOff(settings, f, code);
        break;
    case WireKind::GpsSwitch:
        settings.setState(f, checkStateForCode(code) == 1 ? 1 : 0);
        break;
    case WireKind::OptionCode:
        return setOptionFromCode(settings, f, code);
    case WireKind::ItemCode:
    case WireKind::AliasCode: // "0" shows "Non", which is none of the alias list's items
    case WireKind::ItemItself:
        return setListFromCode(settings, f, code);
    case WireKind::SymbolCharacter: {
        // Without a symbol table after it the line tells nothing of the symbol.
        const std::optional<char> table = line.at(position + row.wire.width);
        const bool symbol = table && wire::valueForCode(Field::SymbolTable, *table);
        if (symbol)
            settings.setText(f, line.text(position, row.wire.width));
        return symbol;
    }
    case WireKind::SsidCode:
        return setNumberFromCode(settings, f, code, wire::ssidFromCode);
    case WireKind::MapFixOffset: {
        const bool given = setNumberFromCode(settings, f, code, wire::mapFixFromCode);
        showMapFixSpecial(settings, f);
        return given;
    }
    case WireKind::SmartPair:
        return setSmartFromPair(settings, f, code, line.at(position + 1));
    // A text the line ends before is set empty, or as far as it goes.
    case WireKind::PaddedCallsign:
    case WireKind::FixedText:
    case WireKind::GpsPosition:
        settings.setText(f, line.text(position, row.wire.width));
        break;
    case WireKind::UnendedText:
    case WireKind::VariableText:
        settings.setText(f, line.textToEnd(position));
        break;
    case WireKind::None:
        return false;
    }
    return true;
}

} // namespace

std::optional<int> replyLineNumber(QByteArrayView line)
{
    if (line.size() < 2)
        return std::nullopt;
    if (!isAsciiDigit(line[0]) || !isAsciiDigit(line[1]))
        return std::nullopt;
    const int number = (line[0] - '0') * 10 + (line[1] - '0');
    if (std::find(std::begin(ReplyLineNumbers), std::end(ReplyLineNumbers), number) ==
        std::end(ReplyLineNumbers))
        return std::nullopt;
    return number;
}

void decodeReplyLine(QByteArrayView bytes, SettingsControls &settings, ReceiveView &view)
{
    const std::optional<int> number = replyLineNumber(bytes);
    if (!number)
        return;
    const ReplyLine line(bytes);
    if (*number == 0) {
        decodeVersion(line, settings, view);
        return;
    }
    // The rules that follow a read's values run after each value the line gave.
    for (const FieldRow *row : rowsOnWire(*number)) {
        if (decodeField(*row, line, settings))
            followEnableRules(settings, row->field, RuleEvent::Read);
    }
}

} // namespace rq817

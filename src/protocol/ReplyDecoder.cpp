#include "ReplyDecoder.h"

#include "FieldTable.h"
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

    // A field of fixed width on the wire is as wide as its box.
    QString fixedText(qsizetype position, Field f) const
    {
        return text(position, fieldRow(f).maxLength);
    }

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
void setCheckFromCode(SettingsControls &settings, Field f, std::optional<char> code)
{
    if (const std::optional<int> state = checkStateForCode(code))
        settings.setState(f, *state);
}

// The tracker's switches that count as on unless they say "0", even before their
// character has arrived.
void setOnUnlessOff(SettingsControls &settings, Field f, std::optional<char> code)
{
    settings.setState(f, checkStateForCode(code) == 0 ? 0 : 1);
}

void setListFromCode(SettingsControls &settings, Field f, std::optional<char> code)
{
    if (!code)
        return;
    if (const std::optional<QString> value = wire::valueForCode(f, *code))
        settings.setText(f, *value);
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

void decodeVersion(const ReplyLine &line, SettingsControls &settings, ReceiveView &view)
{
    view.showVersion(line.textToEnd(4));
    // The firmware's name says which of the two functions it lacks: "A...T" has no
    // digipeater, "A...4" no automatic switch-off. The other box stays usable.
    if (line.at(4) != 'A')
        return;
    if (line.at(8) == 'T') {
        settings.setState(Field::DigiEnable, 2);
        settings.setEnabled(Field::DigiEnable, false);
        settings.setEnabled(Field::AutoOff, true);
    } else if (line.at(8) == '4') {
        settings.setState(Field::AutoOff, 2);
        settings.setEnabled(Field::AutoOff, false);
        settings.setEnabled(Field::DigiEnable, true);
    }
}

void decodeCallsign(const ReplyLine &line, SettingsControls &settings)
{
    settings.setText(Field::Callsign, line.fixedText(4, Field::Callsign));
    // Any character gives a number; the write judges its range.
    if (const std::optional<char> code = line.at(10))
        settings.setText(Field::Ssid,
                         QString::number(wire::ssidFromCode(static_cast<unsigned char>(*code))));
}

void decodeOutputMode(const ReplyLine &line, SettingsControls &settings)
{
    const std::optional<char> code = line.at(4);
    if (!code)
        return;
    if (const std::optional<int> index = wire::outputModeIndex(*code))
        settings.setState(Field::OutputMode, *index);
}

void decodeSymbol(const ReplyLine &line, SettingsControls &settings)
{
    const std::optional<char> table = line.at(5);
    if (!table)
        return;
    const std::optional<QString> tableValue = wire::valueForCode(Field::SymbolTable, *table);
    if (!tableValue)
        return;
    settings.setText(Field::SymbolTable, *tableValue);
    settings.setText(Field::SymbolCode, line.fixedText(4, Field::SymbolCode));
}

void decodeTransMode(const ReplyLine &line, SettingsControls &settings)
{
    const std::optional<char> code = line.at(4);
    if (!code)
        return;
    const std::optional<QString> mode = wire::valueForCode(Field::TransMode, *code);
    if (!mode)
        return;
    // Setting the text is no pick, so the trans-mode rule does not run: only the
    // delay time follows the mode, the smart-beaconing fields keep their state.
    settings.setText(Field::TransMode, *mode);
    settings.setEnabled(Field::DelayTime, !isSmartTransMode(*mode));
}

void decodeDigipeater(const ReplyLine &line, SettingsControls &settings)
{
    setCheckFromCode(settings, Field::DigiEnable, line.at(4));
    // "0" shows "Non", which the list shows although it is none of its items.
    setListFromCode(settings, Field::DigiAlias, line.at(5));
}

void decodeMapFix(const ReplyLine &line, SettingsControls &settings)
{
    setCheckFromCode(settings, Field::MapFix, line.at(4));
    // Any character gives a number; the write judges its range.
    const std::pair<Field, qsizetype> offsets[] = {{Field::MapFixLon, 5}, {Field::MapFixLat, 6}};
    for (const auto &[field, position] : offsets) {
        if (const std::optional<char> code = line.at(position))
            settings.setText(
                field, QString::number(wire::mapFixFromCode(static_cast<unsigned char>(*code))));
    }
    for (const auto &[field, position] : offsets)
        showMapFixSpecial(settings, field);
}

void decodeVirtualGps(const ReplyLine &line, SettingsControls &settings)
{
    settings.setState(Field::VirtualGps, checkStateForCode(line.at(4)) == 1 ? 1 : 0);
    settings.setText(Field::VirtualGpsPosition, line.fixedText(5, Field::VirtualGpsPosition));
    // Checked, the virtual-GPS rule has enabled the position; unchecked it may not
    // have run at all, when the box was unchecked already.
    if (settings.state(Field::VirtualGps) == 0)
        settings.setEnabled(Field::VirtualGpsPosition, false);
}

void decodeSmartBeaconing(const ReplyLine &line, SettingsControls &settings)
{
    qsizetype position = 4;
    for (Field f : SmartBeaconingFields) {
        const std::optional<char> high = line.at(position);
        const std::optional<char> low = line.at(position + 1);
        // A pair not fully arrived leaves its field, and every later one, as it is.
        if (!high || !low)
            return;
        settings.setText(f, QString::number(wire::smartFromPair(static_cast<unsigned char>(*high),
                                                                static_cast<unsigned char>(*low))));
        position += 2;
    }
}

} // namespace

std::optional<int> replyLineNumber(QByteArrayView line)
{
    if (line.size() < 2)
        return std::nullopt;
    const auto digit = [](char c) {
        return c >= '0' && c <= '9';
    };
    if (!digit(line[0]) || !digit(line[1]))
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
    switch (*number) {
    case 0:
        decodeVersion(line, settings, view);
        break;
    case 1:
        decodeCallsign(line, settings);
        break;
    case 2:
        setListFromCode(settings, Field::PttDelay, line.at(4));
        break;
    case 3:
        decodeOutputMode(line, settings);
        break;
    case 4:
        setCheckFromCode(settings, Field::MicE, line.at(4));
        break;
    case 5:
        setListFromCode(settings, Field::DigiPath, line.at(4));
        break;
    case 6:
        decodeSymbol(line, settings);
        break;
    case 7:
        decodeTransMode(line, settings);
        break;
    case 8:
        settings.setText(Field::DelayTime, line.textToEnd(4));
        break;
    case 9:
        settings.setText(Field::StatusText, line.textToEnd(4));
        break;
    case 10:
        settings.setText(Field::CommentText, line.textToEnd(4));
        break;
    case 12:
        decodeDigipeater(line, settings);
        break;
    case 13:
        setCheckFromCode(settings, Field::AutoOff, line.at(4));
        break;
    case 14:
        decodeMapFix(line, settings);
        break;
    case 15:
        decodeVirtualGps(line, settings);
        break;
    case 16:
        settings.setText(Field::Frequency, line.fixedText(4, Field::Frequency));
        break;
    case 17:
        setOnUnlessOff(settings, Field::Beep, line.at(4));
        break;
    case 18:
        decodeSmartBeaconing(line, settings);
        break;
    case 19:
        setOnUnlessOff(settings, Field::HighAltitude, line.at(4));
        break;
    case 20:
        setOnUnlessOff(settings, Field::WaitRxFree, line.at(4));
        break;
    default:
        break;
    }
}

} // namespace rq817

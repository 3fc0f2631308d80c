#include "WriteCommands.h"

#include "WireForm.h"

namespace rq817 {
namespace {

// The tracker takes the commands in this order.
constexpr int SendOrder[] = {1, 5, 2, 6, 4, 3, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20};

const QByteArray TextEnd("\0\r\n", 3);

std::optional<QByteArray> oneCode(std::optional<char> code)
{
    if (!code)
        return std::nullopt;
    return QByteArray(1, *code);
}

// Texts were checked to be sendable before the first command went out.
QByteArray bytes(const SettingsControls &s, Field f)
{
    return wire::toBytes(s.text(f)).value_or(QByteArray());
}

} // namespace

std::optional<QByteArray> valueOnWire(const FieldRow &row, const SettingsControls &s)
{
    const Field f = row.field;
    switch (row.wire.kind) {
    case WireKind::CheckCode:
    case WireKind::CheckOnUnlessOff:
        return oneCode(wire::checkCode(s.state(f)));
    case WireKind::GpsSwitch:
        return QByteArray(s.state(f) == 1 ? "1" : "0");
    case WireKind::OptionCode:
        return oneCode(wire::outputModeCode(s.state(f)));
    case WireKind::ItemCode:
    case WireKind::AliasCode:
    case WireKind::ItemItself:
        return oneCode(wire::codeForValue(f, s.text(f)));
    case WireKind::SsidCode:
        return oneCode(wire::ssidCode(s.text(f)));
    case WireKind::MapFixOffset:
        return oneCode(wire::mapFixCode(s.text(f)));
    case WireKind::SmartPair:
        return wire::smartPair(s.text(f));
    case WireKind::PaddedCallsign:
        return wire::paddedCallsign(s.text(f));
    case WireKind::SymbolCharacter:
    case WireKind::FixedText:
    case WireKind::UnendedText:
        return bytes(s, f);
    case WireKind::VariableText:
        return bytes(s, f) + TextEnd;
    case WireKind::GpsPosition:
        if (s.state(Field::VirtualGps) != 1)
            return QByteArray();
        return bytes(s, f) + TextEnd;
    case WireKind::None:
        break;
    }
    return std::nullopt;
}

// A value with no wire form keeps its whole command back, so that the tracker takes
// no later byte for it; only an alias code, which goes out on its own, is just left
// out. A greyed Digi Enable thus sends nothing at all, not even a lone alias code
// that the tracker would take for the start of something else.
QByteArrayList WriteCommand::build(const SettingsControls &settings) const
{
    QByteArray command = '@' + QByteArray::number(number).rightJustified(2, '0');
    QByteArrayList after;
    for (const FieldRow *row : rowsOnWire(number)) {
        const std::optional<QByteArray> value = valueOnWire(*row, settings);
        if (row->wire.kind == WireKind::AliasCode) {
            if (value)
                after << *value;
        } else if (!value) {
            return {};
        } else {
            command += *value;
        }
    }
    return QByteArrayList{command} + after;
}

const QVector<WriteCommand> &writeCommands()
{
    static const QVector<WriteCommand> commands = [] {
        QVector<WriteCommand> list;
        for (int number : SendOrder)
            list.push_back({number, rowsOnWire(number).first()->wire.pauseMs});
        return list;
    }();
    return commands;
}

} // namespace rq817

#include "WriteCommands.h"

#include "WireForm.h"

namespace rq817 {
namespace {

using Out = QByteArrayList;

// Texts were checked to be sendable before the first command went out.
QByteArray bytes(const SettingsControls &s, Field f)
{
    return wire::toBytes(s.text(f)).value_or(QByteArray());
}

const QByteArray TextEnd("\0\r\n", 3);

Out one(const char *prefix, std::optional<char> code)
{
    if (!code)
        return {};
    return {QByteArray(prefix) + *code};
}

Out listCode(const char *prefix, const SettingsControls &s, Field f)
{
    return one(prefix, wire::codeForValue(f, s.text(f)));
}

Out check(const char *prefix, const SettingsControls &s, Field f)
{
    return one(prefix, wire::checkCode(s.state(f)));
}

Out callsign(const SettingsControls &s)
{
    const auto ssid = wire::ssidCode(s.text(Field::Ssid));
    if (!ssid)
        return {};
    return {"@01" + wire::paddedCallsign(s.text(Field::Callsign)) + *ssid};
}

Out symbol(const SettingsControls &s)
{
    const auto table = wire::codeForValue(Field::SymbolTable, s.text(Field::SymbolTable));
    if (!table)
        return {};
    return {"@06" + bytes(s, Field::SymbolCode) + *table};
}

// A greyed Digi Enable has no code; then nothing at all goes out, not even a lone
// alias code that the tracker would take for the start of something else.
Out digipeater(const SettingsControls &s)
{
    const auto enable = wire::checkCode(s.state(Field::DigiEnable));
    if (!enable)
        return {};
    Out out{QByteArray("@12") + *enable};
    if (const auto alias = wire::codeForValue(Field::DigiAlias, s.text(Field::DigiAlias)))
        out << QByteArray(1, *alias);
    return out;
}

Out mapFix(const SettingsControls &s)
{
    const auto on = wire::checkCode(s.state(Field::MapFix));
    const auto lon = wire::mapFixCode(s.text(Field::MapFixLon));
    const auto lat = wire::mapFixCode(s.text(Field::MapFixLat));
    if (!on || !lon || !lat)
        return {};
    return {QByteArray("@14") + *on + *lon + *lat};
}

Out virtualGps(const SettingsControls &s)
{
    if (s.state(Field::VirtualGps) != 1)
        return {"@150"};
    return {"@151" + bytes(s, Field::VirtualGpsPosition) + TextEnd};
}

Out smartBeaconing(const SettingsControls &s)
{
    QByteArray command = "@18";
    for (Field f : SmartBeaconingFields) {
        const auto pair = wire::smartPair(s.text(f));
        if (!pair)
            return {};
        command += *pair;
    }
    return {command};
}

} // namespace

const QVector<WriteCommand> &writeCommands()
{
    static const QVector<WriteCommand> commands = {
        {200, callsign},
        {200,
         [](const SettingsControls &s) {
             return listCode("@05", s, Field::DigiPath);
         }},
        {200,
         [](const SettingsControls &s) {
             return listCode("@02", s, Field::PttDelay);
         }},
        {200, symbol},
        {200,
         [](const SettingsControls &s) {
             return check("@04", s, Field::MicE);
         }},
        {200,
         [](const SettingsControls &s) {
             return one("@03", wire::outputModeCode(s.state(Field::OutputMode)));
         }},
        {200,
         [](const SettingsControls &s) {
             return listCode("@07", s, Field::TransMode);
         }},
        {200,
         [](const SettingsControls &s) {
             return Out{"@08" + bytes(s, Field::DelayTime)};
         }},
        {500,
         [](const SettingsControls &s) {
             return Out{"@09" + bytes(s, Field::StatusText) + TextEnd};
         }},
        {500,
         [](const SettingsControls &s) {
             return Out{"@10" + bytes(s, Field::CommentText) + TextEnd};
         }},
        {200, digipeater},
        {200,
         [](const SettingsControls &s) {
             return check("@13", s, Field::AutoOff);
         }},
        {300, mapFix},
        {200, virtualGps},
        {200,
         [](const SettingsControls &s) {
             return Out{"@16" + bytes(s, Field::Frequency)};
         }},
        {200,
         [](const SettingsControls &s) {
             return check("@17", s, Field::Beep);
         }},
        {300, smartBeaconing},
        {200,
         [](const SettingsControls &s) {
             return check("@19", s, Field::HighAltitude);
         }},
        {200,
         [](const SettingsControls &s) {
             return check("@20", s, Field::WaitRxFree);
         }},
    };
    return commands;
}

} // namespace rq817

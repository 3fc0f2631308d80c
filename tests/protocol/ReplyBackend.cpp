/*
 * Turns what a backend shows into a plain value that can be compared, and turns properties into
 * either a starting state or an expectation. A test applies properties to the backend, copies the
 * outcome with takeSnapshot, applies more properties to the copy and hands both to differences.
 * The two apply overloads read a Prop alike, but only the backend's goes through setters, where
 * control rules can act.
 */
#include "ReplyBackend.h"

#include "FieldTable.h"

#include <sstream>

namespace rq817::test {
namespace {

// Escapes each UTF-16 unit outside 32 to 126 as unpadded hexadecimal, so 0xE9 prints as \xe9 and a
// NUL as \x0; the quotes make trailing blanks visible.
std::string shown(const QString &text)
{
    std::string out = "\"";
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127)
            out += static_cast<char>(c.unicode());
        else
            out += "\\x" + QString::number(c.unicode(), 16).toStdString();
    }
    return out + "\"";
}

} // namespace

Snapshot takeSnapshot(ReplyBackend &backend)
{
    Snapshot s;
    const SettingsControls &settings = backend.settings();
    for (const FieldRow &field : fieldTable()) {
        Snapshot::Values &v = s.fields[indexOf(field.field)];
        v.text = settings.text(field.field);
        v.state = settings.state(field.field);
        v.enabled = settings.isEnabled(field.field);
    }
    s.version = backend.versionText();
    return s;
}

std::string differences(const Snapshot &expected, const Snapshot &actual)
{
    std::ostringstream out;
    for (const FieldRow &field : fieldTable()) {
        const Snapshot::Values &e = expected.fields[indexOf(field.field)];
        const Snapshot::Values &a = actual.fields[indexOf(field.field)];
        if (e.text != a.text)
            out << field.name << " text " << shown(a.text) << ", expected " << shown(e.text)
                << "\n";
        if (e.state != a.state)
            out << field.name << " state " << a.state << ", expected " << e.state << "\n";
        if (e.enabled != a.enabled)
            out << field.name << (a.enabled ? " enabled" : " disabled") << ", expected "
                << (e.enabled ? "enabled" : "disabled") << "\n";
    }
    if (expected.version != actual.version)
        out << "version " << shown(actual.version) << ", expected " << shown(expected.version)
            << "\n";
    return out.str();
}

std::string mismatches(ReplyBackend &backend, const std::vector<Prop> &props)
{
    const Snapshot actual = takeSnapshot(backend);
    // Starting from the actual state keeps unnamed properties equal, so only those in props can be
    // reported. Of two props for the same property, the later counts.
    Snapshot expected = actual;
    for (const Prop &p : props)
        apply(p, expected);
    return differences(expected, actual);
}

Prop textIs(Field f, const QByteArray &latin1)
{
    return {Prop::Text, f, QString::fromLatin1(latin1), 0};
}

Prop stateIs(Field f, int state)
{
    return {Prop::State, f, {}, state};
}

Prop enabledIs(Field f, bool enabled)
{
    return {Prop::Enabled, f, {}, enabled ? 1 : 0};
}

Prop versionIs(const QByteArray &latin1)
{
    // The field is a filler here, yet it must be a real one: apply on a Snapshot indexes with it
    // before it looks at the kind.
    return {Prop::Version, Field::Callsign, QString::fromLatin1(latin1), 0};
}

// Order matters: a setter can set off control rules, and a later property overrides what an
// earlier one caused.
void apply(const Prop &prop, ReplyBackend &backend)
{
    SettingsControls &settings = backend.settings();
    switch (prop.kind) {
    case Prop::Text:
        settings.setText(prop.field, prop.text);
        break;
    case Prop::State:
        settings.setState(prop.field, prop.value);
        break;
    case Prop::Enabled:
        settings.setEnabled(prop.field, prop.value != 0);
        break;
    case Prop::Version:
        backend.view().showVersion(prop.text);
        break;
    }
}

// Writes the named property and none of its consequences, so an expectation must also list what
// the rules change.
void apply(const Prop &prop, Snapshot &snapshot)
{
    Snapshot::Values &v = snapshot.fields[indexOf(prop.field)];
    switch (prop.kind) {
    case Prop::Text:
        v.text = prop.text;
        break;
    case Prop::State:
        v.state = prop.value;
        break;
    case Prop::Enabled:
        v.enabled = prop.value != 0;
        break;
    case Prop::Version:
        snapshot.version = prop.text;
        break;
    }
}

void PrintTo(const HandlerState &state, std::ostream *os)
{
    *os << "{RxBuffer " << shown(QString::fromLatin1(state.RxBuffer)) << ", RxCount "
        << state.RxCount << ", RxBinary " << state.RxBinary << ", SetupAck " << state.SetupAck
        << ", WriteAck " << state.WriteAck << "}";
}

HandlerState stateOf(const ReceiveHandler &handler)
{
    // The order follows HandlerState's declaration. Three members are bool, so swapping them would
    // still compile.
    return {handler.RxBuffer, handler.RxCount, handler.RxBinary, handler.SetupAck,
            handler.WriteAck};
}

} // namespace rq817::test

#pragma once

#include "Field.h"
#include "ReceiveHandler.h"
#include "ReceiveView.h"
#include "SettingsControls.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace rq817::test {

// Where the receive cases put the tracker's reply: the plain settings record, or
// the real window. Each backend has the control rules attached, as the program
// wires them, so trimming and the enabling rules run on every change.
class ReplyBackend
{
public:
    virtual ~ReplyBackend() = default;
    virtual SettingsControls &settings() = 0;
    virtual ReceiveView &view() = 0;
    // The version text as shown.
    virtual QString versionText() const = 0;
    // Every byte appended to the receive log since the backend was made.
    virtual QByteArray rawLog() const = 0;
};

struct BackendKind
{
    std::string name;
    std::function<std::unique_ptr<ReplyBackend>()> make;
};

inline void PrintTo(const BackendKind &kind, std::ostream *os)
{
    *os << kind.name;
}

// Everything a reply can change that the user sees: every field's text, state and
// enabled state, and the version text.
struct Snapshot
{
    struct Values
    {
        QString text;
        int state = 0;
        bool enabled = false;
    };
    std::array<Values, FieldCount> fields;
    QString version;
};

Snapshot takeSnapshot(ReplyBackend &backend);

// One line for each difference ("StatusText text "AB", expected "ABCD""); empty
// when the two agree.
std::string differences(const Snapshot &expected, const Snapshot &actual);

// One property of the settings: to set up a case, or to expect after it.
struct Prop
{
    enum Kind { Text, State, Enabled, Version };
    Kind kind;
    Field field;
    QString text;
    int value;
};

Prop textIs(Field f, const QByteArray &latin1);
Prop stateIs(Field f, int state);
Prop enabledIs(Field f, bool enabled);
Prop versionIs(const QByteArray &latin1);

void apply(const Prop &prop, ReplyBackend &backend);
void apply(const Prop &prop, Snapshot &snapshot);

// Where the backend differs from `props`; empty when every one holds.
std::string mismatches(ReplyBackend &backend, const std::vector<Prop> &props);

// The receive state as the sequences see it.
struct HandlerState
{
    QByteArray RxBuffer;
    int RxCount;
    bool RxBinary;
    bool SetupAck;
    bool WriteAck;
    bool operator==(const HandlerState &o) const
    {
        return RxBuffer == o.RxBuffer && RxCount == o.RxCount && RxBinary == o.RxBinary &&
               SetupAck == o.SetupAck && WriteAck == o.WriteAck;
    }
};
void PrintTo(const HandlerState &state, std::ostream *os);
HandlerState stateOf(const ReceiveHandler &handler);

// A backend with a receive handler on it, as the window has one.
class Receiver
{
public:
    explicit Receiver(const BackendKind &kind)
        : m_backend(kind.make())
        , handler(m_backend->settings(), m_backend->view())
    {
    }

    ReplyBackend &backend() { return *m_backend; }
    SettingsControls &settings() { return m_backend->settings(); }
    Snapshot snapshot() { return takeSnapshot(*m_backend); }
    std::string mismatches(const std::vector<Prop> &props)
    {
        return test::mismatches(*m_backend, props);
    }

    // Each argument is one receive event.
    template <typename... Events> void receive(const Events &...events)
    {
        (handler.receive(QByteArray(events)), ...);
    }

private:
    std::unique_ptr<ReplyBackend> m_backend;

public:
    ReceiveHandler handler;
};

} // namespace rq817::test

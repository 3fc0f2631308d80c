#include "PortOpening.h"

#include "Clock.h"
#include "ComName.h"
#include "SerialComm.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <optional>

namespace rq817 {
namespace {

const QString LineSettings = QStringLiteral("9600,n,8,1");
constexpr int SettleMs = 200;

std::optional<int> integer(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

PortOpening openTrackerPort(SerialComm &comm, const QString &settingsFile,
                            const PortOpeningHooks &hooks, Clock &clock)
{
    return openTrackerPort(comm, readCommSettings(settingsFile), hooks, clock);
}

namespace {

PortOpening failure(const QString &port, int step, const QString &reason,
                    const PortFault &fault = {})
{
    const QString portLabel =
        port.isEmpty() ? QCoreApplication::translate("PortOpening", "The port") : port;
    return {false, step,
            QCoreApplication::translate("PortOpening", "%1 cannot be opened: %2")
                .arg(portLabel, reason),
            fault};
}

} // namespace

PortOpening configurePort(SerialComm &comm, const CommSettings &stored,
                          const PortOpeningHooks &hooks)
{
    const QString &port = stored.port;
    auto fail = [&](int step, const QString &reason) {
        return failure(port, step, reason);
    };
    const QString noSettings = QCoreApplication::translate(
        "PortOpening", "no port settings are stored yet (a read or a write stores them)");

    if (hooks.resetReceiveMode)
        hooks.resetReceiveMode();

    if (!comm.setSettings(LineSettings))
        return fail(
            2, QCoreApplication::translate("PortOpening", "the port refuses the line settings %1.")
                   .arg(LineSettings));

    const auto handshaking = integer(stored.flowControl);
    if (!handshaking)
        return fail(3, noSettings + QLatin1Char('.'));
    if (!comm.setHandshaking(*handshaking))
        return fail(3, QCoreApplication::translate("PortOpening",
                                                   "flow control %1 is not one the port knows.")
                           .arg(*handshaking));

    const auto number = storedComNumber(port);
    if (!number)
        return fail(4, port.isEmpty()
                           ? noSettings + QLatin1Char('.')
                           : QCoreApplication::translate(
                                 "PortOpening", "a port name is COM followed by its number."));
    if (!comm.setPortNumber(*number)) {
        return fail(
            4, comm.isOpen()
                   ? QCoreApplication::translate(
                         "PortOpening", "a port is still open; wait for the running task to end.")
                   : QCoreApplication::translate("PortOpening", "only COM%1 to COM%2 can be used.")
                         .arg(FirstPortNumber)
                         .arg(LastPortNumber));
    }

    if (!comm.setReceiveThreshold(1))
        return fail(5, QCoreApplication::translate(
                           "PortOpening", "the port refuses a receive threshold of one byte."));
    comm.setBinaryInput();

    const auto inBuff = integer(stored.inBuff);
    if (!inBuff || !comm.setInBufferSize(*inBuff))
        return fail(7,
                    QCoreApplication::translate(
                        "PortOpening", "the stored receive buffer size is not a usable number."));
    const auto outBuff = integer(stored.outBuff);
    if (!outBuff || !comm.setOutBufferSize(*outBuff))
        return fail(8,
                    QCoreApplication::translate(
                        "PortOpening", "the stored transmit buffer size is not a usable number."));
    return {true, 0, {}, {}};
}

PortOpening openConfiguredPort(SerialComm &comm)
{
    if (!comm.open())
        return failure(portName(comm.portNumber()), 9, comm.errorString(), comm.fault());
    return {true, 0, {}, {}};
}

PortOpening openTrackerPort(SerialComm &comm, const CommSettings &stored,
                            const PortOpeningHooks &hooks, Clock &clock)
{
    const PortOpening configured = configurePort(comm, stored, hooks);
    if (!configured.ok)
        return configured;
    const QString &port = stored.port;
    if (!comm.open())
        return failure(port, 9, comm.errorString(), comm.fault());

    if (hooks.portOpened)
        hooks.portOpened(port);
    // Bytes arriving now are handled by the receive events this wait dispatches;
    // only what is still waiting afterwards is dropped.
    clock.wait(SettleMs);
    if (comm.isOpen())
        comm.discardInput();
    return {true, 0, {}, {}};
}

} // namespace rq817

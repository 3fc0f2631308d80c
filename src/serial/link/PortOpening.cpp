#include "PortOpening.h"

#include "Clock.h"
#include "ComName.h"
#include "PortStore.h"
#include "SerialComm.h"

#include <QCoreApplication>
#include <optional>

namespace rq817 {
namespace {

constexpr int SettleMs = 200;

} // namespace

PortOpening openTrackerPort(SerialComm &comm, const QString &portStore,
                            const PortOpeningHooks &hooks, Clock &clock)
{
    return openTrackerPort(comm, readCommSettings(portStore), hooks, clock);
}

namespace {

using Failure = PortOpening::Failure;

PortOpening failure(const QString &port, Failure failure, const QString &reason,
                    const PortFault &fault = {})
{
    const QString portLabel =
        port.isEmpty() ? QCoreApplication::translate("PortOpening", "The port") : port;
    return {false, failure,
            QCoreApplication::translate("PortOpening", "%1 cannot be opened: %2")
                .arg(portLabel, reason),
            fault};
}

} // namespace

PortOpening configurePort(SerialComm &comm, const CommSettings &stored,
                          const PortOpeningHooks &hooks)
{
    const QString &port = stored.port;
    auto fail = [&](Failure why, const QString &reason) {
        return failure(port, why, reason);
    };
    const QString noSettings = QCoreApplication::translate(
        "PortOpening", "no port settings are stored yet (a read or a write stores them)");

    if (hooks.resetReceiveMode)
        hooks.resetReceiveMode();

    if (!comm.setLineSettings(TrackerLine))
        return fail(
            Failure::LineSettings,
            QCoreApplication::translate("PortOpening", "the port refuses the line settings %1.")
                .arg(lineSettingsText(TrackerLine)));

    if (!stored.handshaking)
        return fail(Failure::NotStored, noSettings + QLatin1Char('.'));
    const auto handshaking = handshakingOfCode(*stored.handshaking);
    if (!handshaking || !comm.setHandshaking(*handshaking))
        return fail(
            Failure::Handshaking,
            QCoreApplication::translate("PortOpening", "flow control %1 is not one the port knows.")
                .arg(*stored.handshaking));

    const auto number = storedComNumber(port);
    if (!number)
        return port.isEmpty()
                   ? fail(Failure::NotStored, noSettings + QLatin1Char('.'))
                   : fail(Failure::PortName,
                          QCoreApplication::translate(
                              "PortOpening", "a port name is COM followed by its number."));
    if (!comm.setPortNumber(*number)) {
        if (comm.isOpen())
            return fail(
                Failure::PortStillOpen,
                QCoreApplication::translate(
                    "PortOpening", "a port is still open; wait for the running task to end."));
        return fail(Failure::PortNumber,
                    QCoreApplication::translate("PortOpening", "only COM%1 to COM%2 can be used.")
                        .arg(FirstPortNumber)
                        .arg(LastPortNumber));
    }

    if (!comm.setReceiveThreshold(1))
        return fail(Failure::ReceiveThreshold,
                    QCoreApplication::translate(
                        "PortOpening", "the port refuses a receive threshold of one byte."));

    if (!stored.inBufferBytes || !comm.setInBufferSize(*stored.inBufferBytes))
        return fail(Failure::InBuffer,
                    QCoreApplication::translate(
                        "PortOpening", "the stored receive buffer size is not a usable number."));
    if (!stored.outBufferBytes || !comm.setOutBufferSize(*stored.outBufferBytes))
        return fail(Failure::OutBuffer,
                    QCoreApplication::translate(
                        "PortOpening", "the stored transmit buffer size is not a usable number."));
    return {true, Failure::None, {}, {}};
}

PortOpening openConfiguredPort(SerialComm &comm)
{
    if (!comm.open())
        return failure(portName(comm.portNumber()), Failure::Open, comm.errorString(),
                       comm.fault());
    return {true, Failure::None, {}, {}};
}

PortOpening openTrackerPort(SerialComm &comm, const CommSettings &stored,
                            const PortOpeningHooks &hooks, Clock &clock)
{
    const PortOpening configured = configurePort(comm, stored, hooks);
    if (!configured.ok)
        return configured;
    const QString &port = stored.port;
    if (!comm.open())
        return failure(port, Failure::Open, comm.errorString(), comm.fault());

    if (hooks.portOpened)
        hooks.portOpened(port);
    // Bytes arriving now are handled by the receive events this wait dispatches;
    // only what is still waiting afterwards is dropped.
    clock.wait(SettleMs);
    if (comm.isOpen())
        comm.discardInput();
    return {true, Failure::None, {}, {}};
}

} // namespace rq817

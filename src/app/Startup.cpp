#include "Startup.h"

#include "FieldTable.h"
#include "IniFile.h"
#include "PortDiagnosis.h"
#include "PortNames.h"
#include "PortStore.h"
#include "SerialDevices.h"
#include "WindowControls.h"

#include <QCoreApplication>
#include <optional>

namespace rq817 {
namespace {

void fillLists(WindowControls &window)
{
    for (const FieldRow &row : fieldTable()) {
        if (row.kind == FieldKind::ListOnly || row.kind == FieldKind::EditableList)
            window.addItems(row.field, row.items);
    }
}

// Offers the ports whose device can be used, judged without opening any: opening
// raises DTR and RTS, which resets boards and keys radios that transmit on them.
// Only a read, a write and Exit open a port, and only the chosen one. When none
// can be offered the status line says why, if asked to.
void offerUsablePorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                      const PortDevices &named, const QString &portStore, bool explainNone)
{
    std::optional<NamedPortState> firstObstacle;
    bool offered = false;
    QStringList absent; // "COM1 (/dev/ttyUSB0)": entries whose device is not there now
    // Nothing of ours is open at start-up or between sequences.
    for (const NamedPortState &port : examineNamedPorts(named, devices)) {
        if (port.usable()) {
            window.addPortItem(port.name, port.adapter);
            offered = true;
        } else if (port.absent()) {
            absent << QStringLiteral("%1 (%2)").arg(port.name, port.devicePath);
        } else if (!firstObstacle) {
            firstObstacle = port; // an absent device is no obstacle worth saying
        }
    }
    if (offered || !explainNone)
        return;
    // Where the system names the ports, the port store has none to add.
    const bool systemNames = !systemPortDevice(FirstPortNumber).isEmpty();
    // Said again in the words of a language chosen later.
    if (firstObstacle) {
        window.setStatusText([port = *firstObstacle] {
            return QCoreApplication::translate("Startup", "No serial port can be used. ") +
                   obstacleReason(port);
        });
    } else if (systemNames && !devices.isEmpty()) {
        window.setStatusText([device = devices.first().systemLocation] {
            return QCoreApplication::translate(
                       "Startup", "A serial port was found (%1), but the program opens "
                                  "%2 to %3 only: give the adapter one of those numbers "
                                  "in the Device Manager.")
                .arg(device, portName(FirstPortNumber), portName(LastPortNumber));
        });
    } else if (systemNames) {
        window.setStatusText([] {
            return QCoreApplication::translate("Startup", "No serial port was found. Plug in "
                                                          "the tracker's cable and start the "
                                                          "program again.");
        });
    } else if (!devices.isEmpty()) {
        window.setStatusText([device = devices.first().systemLocation, portStore] {
            return QCoreApplication::translate(
                       "Startup", "A serial device was found (%1), but it has no name "
                                  "from %2 to %3: the [Ports] section of %4 is full or "
                                  "cannot be written.")
                .arg(device, portName(FirstPortNumber), portName(LastPortNumber), portStore);
        });
    } else if (!absent.isEmpty()) {
        // The entries are there: a line to add would only be another for the same cable.
        window.setStatusText([portStore, absent] {
            return QCoreApplication::translate(
                       "Startup", "No serial port was found: the devices named in the "
                                  "[Ports] section of %1 are not there now (%2). Plug in "
                                  "the tracker's cable and start the program again.")
                .arg(portStore, absent.join(QStringLiteral(", ")));
        });
    } else {
        window.setStatusText([portStore] {
            return QCoreApplication::translate(
                       "Startup", "No serial port was found. Plug in the tracker's cable "
                                  "and start the program again, or enter its device in "
                                  "the [Ports] section of %1.")
                .arg(portStore);
        });
    }
}

} // namespace

void runStartup(WindowControls &window, const QString &portStore)
{
    window.setPortText(readIniValue(CommSettingsSection, QStringLiteral("par5"), portStore));
    fillLists(window);
    // The tracker has no CTCSS setting: the box shows a placeholder and holds nothing,
    // so that the window's settings equal those of a front end without one.
    window.setPlaceholder(Field::Ctcss, QLatin1String(CtcssPlaceholder));
    followEnableRules(window, RuleEvent::Start);
    // A box that is never used greys its caption too.
    for (const FieldRow &row : fieldTable()) {
        if (neverEnabled(row))
            window.setCaptionEnabled(row.field, false);
    }
}

void offerStartupPorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                       const QString &portStore)
{
    // The file is read once: the names are offered as the naming of new devices left them.
    PortDevices named;
    assignNewDevices(devices, portStore, &named);
    offerUsablePorts(window, devices, named, portStore, true);
}

void refreshPorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                  const QString &portStore)
{
    PortDevices named;
    assignNewDevices(devices, portStore, &named);
    window.clearPortItems();
    // The status line may be telling the outcome of a read; the label beside the
    // port box tells about the port.
    offerUsablePorts(window, devices, named, portStore, false);
}

} // namespace rq817

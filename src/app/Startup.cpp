#include "Startup.h"

#include "FieldTable.h"
#include "IniFile.h"
#include "PortDiagnosis.h"
#include "PortNames.h"
#include "SerialDevices.h"
#include "SettingsFile.h"
#include "WindowControls.h"

#include <QCoreApplication>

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
                      const QString &settingsFile, bool explainNone)
{
    QString firstObstacle;
    bool offered = false;
    // Nothing of ours is open at start-up or between sequences.
    for (const NamedPortState &port : examineNamedPorts(settingsFile)) {
        if (!port.obstacle) {
            const SerialDeviceInfo *device = listedDeviceAt(devices, port.devicePath);
            window.addPortItem(portName(port.number), device ? adapterName(*device) : QString());
            offered = true;
        } else if (firstObstacle.isEmpty()) {
            firstObstacle = obstacleReason(port);
        }
    }
    if (offered || !explainNone)
        return;
    // Where the system names the ports, the settings file has none to add.
    const bool systemNames = !systemPortDevice(FirstPortNumber).isEmpty();
    if (!firstObstacle.isEmpty()) {
        window.setStatus(QCoreApplication::translate("Startup", "No serial port can be used. ") +
                         firstObstacle);
    } else if (systemNames && !devices.isEmpty()) {
        window.setStatus(QCoreApplication::translate(
                             "Startup", "A serial port was found (%1), but the program opens "
                                        "%2 to %3 only: give the adapter one of those numbers "
                                        "in the Device Manager.")
                             .arg(devices.first().systemLocation, portName(FirstPortNumber),
                                  portName(LastPortNumber)));
    } else if (systemNames) {
        window.setStatus(QCoreApplication::translate(
            "Startup",
            "No serial port was found. Plug in the tracker's cable and start the program again."));
    } else if (!devices.isEmpty()) {
        window.setStatus(QCoreApplication::translate(
                             "Startup", "A serial device was found (%1), but it has no name "
                                        "from %2 to %3: the [Ports] section of %4 is full or "
                                        "cannot be written.")
                             .arg(devices.first().systemLocation, portName(FirstPortNumber),
                                  portName(LastPortNumber), settingsFile));
    } else {
        window.setStatus(QCoreApplication::translate(
                             "Startup", "No serial port was found. Plug in the tracker's cable "
                                        "and start the program again, or enter its device in "
                                        "the [Ports] section of %1.")
                             .arg(settingsFile));
    }
}

} // namespace

void runStartup(WindowControls &window, const QString &settingsFile)
{
    window.setPortText(readIniValue(SettingsSection, QStringLiteral("par5"), settingsFile));
    fillLists(window);
    // The tracker has no CTCSS setting: the box shows a placeholder and holds nothing,
    // so that the window's settings equal those of a front end without one.
    window.setPlaceholder(Field::Ctcss, QLatin1String(CtcssPlaceholder));
    window.setEnabled(Field::Ctcss, false);
    window.setCaptionEnabled(Field::Ctcss, false);
    window.setEnabled(Field::DigiAlias, false);
}

void offerStartupPorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                       const QString &settingsFile)
{
    assignNewDevices(devices, settingsFile);
    offerUsablePorts(window, devices, settingsFile, true);
}

void refreshPorts(WindowControls &window, const QList<SerialDeviceInfo> &devices,
                  const QString &settingsFile)
{
    assignNewDevices(devices, settingsFile);
    window.clearPortItems();
    // The status line may be telling the outcome of a read; the label beside the
    // port box tells about the port.
    offerUsablePorts(window, devices, settingsFile, false);
}

} // namespace rq817

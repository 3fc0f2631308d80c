#include "Startup.h"

#include "FieldTable.h"
#include "IniFile.h"
#include "PortNames.h"
#include "SerialComm.h"
#include "SerialDevices.h"
#include "SettingsFile.h"
#include "WindowControls.h"

namespace rq817 {
namespace {

void fillList(WindowControls &window, Field f)
{
    for (const QString &item : fieldRow(f).items)
        window.addItem(f, item);
}

void fillLists(WindowControls &window)
{
    for (Field f : {Field::Ssid, Field::PttDelay, Field::DigiPath, Field::SymbolTable})
        fillList(window, f);
    // The two map-fix lists hold the same values and are filled side by side.
    const QStringList &offsets = fieldRow(Field::MapFixLon).items;
    for (const QString &item : offsets) {
        window.addItem(Field::MapFixLon, item);
        window.addItem(Field::MapFixLat, item);
    }
    fillList(window, Field::TransMode);
    fillList(window, Field::DigiAlias);
}

// A port that does not exist or that another program holds fails to open and is
// simply left out.
void searchPorts(WindowControls &window, SerialComm &comm)
{
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
        if (!comm.setPortNumber(n))
            continue;
        if (comm.open()) {
            window.addPortItem(portName(n));
            comm.close();
        }
    }
}

} // namespace

void runStartup(WindowControls &window, SerialComm &comm, const QList<SerialDeviceInfo> &devices,
                const QString &settingsFile)
{
    window.setPortText(ReadINI(SettingsSection, QStringLiteral("par5"), settingsFile));
    fillLists(window);
    assignNewDevices(devices, settingsFile);
    searchPorts(window, comm);
    window.setText(Field::Ctcss, QStringLiteral("----"));
    window.setEnabled(Field::Ctcss, false);
    window.setCaptionEnabled(Field::Ctcss, false);
    window.setEnabled(Field::DigiAlias, false);
}

} // namespace rq817

#include "PortList.h"

#include "Columns.h"
#include "PortDiagnosis.h"
#include "PortNames.h"

#include <QCoreApplication>
#include <QVector>

namespace rq817 {
namespace {

// What the system says of the device an entry reaches, through a link or not: the
// adapter as the window's port list names it, and its maker.
QString systemDescription(const QList<SerialDeviceInfo> &devices, const QString &path)
{
    const SerialDeviceInfo *device = listedDeviceAt(devices, path);
    if (!device)
        return {};
    QStringList parts{adapterName(*device), device->manufacturer};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString portList(const QList<SerialDeviceInfo> &devices, const QString &portStore)
{
    // One reading of the file: the ports as the naming of new devices left them.
    PortDevices named;
    assignNewDevices(devices, portStore, &named);
    QVector<QStringList> rows;
    QStringList reasons;
    for (const NamedPortState &port : examineNamedPorts(named, devices)) {
        rows << QStringList{portName(port.number),
                            port.obstacle ? briefOpenFailure(*port.obstacle)
                                          : QCoreApplication::translate("PortList", "usable"),
                            port.devicePath, systemDescription(devices, port.devicePath)};
        if (const QString reason = obstacleReason(port); !reason.isEmpty())
            reasons << reason;
    }
    if (rows.isEmpty())
        return QCoreApplication::translate(
                   "PortList", "No serial port was found. Plug in the tracker's cable, or enter "
                               "its device in the [Ports] section of %1.\n")
            .arg(portStore);
    QString text = alignedColumns(rows);
    if (!reasons.isEmpty())
        text += QLatin1Char('\n') + reasons.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

} // namespace rq817

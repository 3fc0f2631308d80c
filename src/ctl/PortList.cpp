#include "PortList.h"

#include "Columns.h"
#include "PortDiagnosis.h"
#include "PortNames.h"

#include <QFileInfo>
#include <QVector>

namespace rq817 {
namespace {

QString canonical(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// What the system says of the device an entry reaches, through a link or not.
QString systemDescription(const QList<SerialDeviceInfo> &devices, const QString &path)
{
    const QString target = canonical(path);
    for (const SerialDeviceInfo &device : devices) {
        if (canonical(device.systemLocation) != target)
            continue;
        QStringList parts{device.description};
        if (!device.serialNumber.isEmpty())
            parts << QStringLiteral("serial number %1").arg(device.serialNumber);
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

} // namespace

QString portList(const QList<SerialDeviceInfo> &devices, const QString &settingsFile)
{
    assignNewDevices(devices, settingsFile);
    const auto paths = devicePathsForPorts(settingsFile);
    QVector<QStringList> rows;
    QStringList reasons;
    for (int n = FirstPortNumber; n <= LastPortNumber; ++n) {
        const QString &path = paths[n];
        if (path.isEmpty())
            continue;
        // Nothing of ours is open, so every live lock is another program's.
        const auto obstacle = examineDevice(path);
        rows << QStringList{portName(n),
                            obstacle ? briefOpenFailure(*obstacle) : QStringLiteral("usable"), path,
                            systemDescription(devices, path)};
        if (obstacle && obstacle->cause != OpenFailure::Cause::Absent)
            reasons << QStringLiteral("%1: %2").arg(
                portName(n), describeOpenFailure(portName(n), path, *obstacle));
    }
    if (rows.isEmpty())
        return QStringLiteral("No serial port was found. Plug in the tracker's cable, or enter "
                              "its device in the [Ports] section of %1.\n")
            .arg(settingsFile);
    QString text = alignedColumns(rows);
    if (!reasons.isEmpty())
        text += QLatin1Char('\n') + reasons.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

} // namespace rq817

#include "ValuesOrigin.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rq817 {
namespace {

QString when(const QDateTime &time, bool full)
{
    return time.toString(full ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("HH:mm"));
}

QString describe(const ValuesOrigin &origin, bool edited, bool full)
{
    const QString place = full ? origin.place : QFileInfo(origin.place).fileName();
    QString text;
    switch (origin.source) {
    case ValuesOrigin::Source::Nothing:
        break;
    case ValuesOrigin::Source::Read:
        text = QCoreApplication::translate("ValuesOrigin", "Read from %1 at %2")
                   .arg(origin.place, when(origin.time, full));
        break;
    case ValuesOrigin::Source::Opened:
        text = QCoreApplication::translate("ValuesOrigin", "Opened from %1").arg(place);
        break;
    case ValuesOrigin::Source::Saved:
        text = QCoreApplication::translate("ValuesOrigin", "Saved to %1").arg(place);
        break;
    case ValuesOrigin::Source::Factory:
        text = QCoreApplication::translate("ValuesOrigin", "Factory values");
        break;
    }
    QStringList parts;
    if (!text.isEmpty())
        parts << text;
    if (!origin.writtenTo.isEmpty())
        parts << QCoreApplication::translate("ValuesOrigin", "written to %1 at %2")
                     .arg(origin.writtenTo, when(origin.writtenAt, full));
    if (edited)
        parts << (parts.isEmpty() ? QCoreApplication::translate("ValuesOrigin", "Typed by hand")
                                  : QCoreApplication::translate("ValuesOrigin", "edited"));
    return parts.join(QLatin1String(", "));
}

} // namespace

ValuesOrigin ValuesOrigin::read(const QString &port, const QDateTime &time,
                                const QString &trackerVersion)
{
    ValuesOrigin origin;
    origin.source = Source::Read;
    origin.place = port;
    origin.time = time;
    origin.trackerVersion = trackerVersion;
    return origin;
}

ValuesOrigin ValuesOrigin::file(Source source, const QString &path, const QString &trackerVersion)
{
    ValuesOrigin origin;
    origin.source = source;
    origin.place = path;
    origin.trackerVersion = trackerVersion;
    return origin;
}

ValuesOrigin ValuesOrigin::factory()
{
    ValuesOrigin origin;
    origin.source = Source::Factory;
    return origin;
}

QString describeOrigin(const ValuesOrigin &origin, bool edited)
{
    return describe(origin, edited, false);
}

QString describeOriginInFull(const ValuesOrigin &origin, bool edited)
{
    return describe(origin, edited, true);
}

} // namespace rq817

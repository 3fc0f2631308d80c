#include "AprsReport.h"

#include "AprsAdvice.h"
#include "AprsPosition.h"
#include "AprsSymbols.h"
#include "ExtensionWords.h"
#include "TypedCoordinates.h"

#include <QCoreApplication>

namespace rq817 {
namespace {

// The locator's length that places a station to a few kilometres.
constexpr int LocatorCharacters = 6;

QString symbolWords(const QString &table, const QString &code)
{
    const QString text = table + code;
    if (table.size() == 1 && code.size() == 1) {
        if (const auto symbol = symbolFor(table.front(), code.front()))
            return QStringLiteral("%1 %2").arg(text, symbol->displayName());
    }
    return QCoreApplication::translate("AprsReport", "\"%1\", no APRS symbol").arg(text);
}

QString positionLines(const SettingsControls &s)
{
    const QString text = s.text(Field::VirtualGpsPosition);
    QString lines =
        QCoreApplication::translate("AprsReport", "Fixed position (Virtual GPS %1): %2\n")
            .arg(s.state(Field::VirtualGps) == 1 ? QCoreApplication::translate("AprsReport", "on")
                                                 : QCoreApplication::translate("AprsReport", "off"),
                 text.isEmpty() ? QCoreApplication::translate("AprsReport", "none") : text);
    if (text.isEmpty())
        return lines;
    const auto parsed = parsePosition(text);
    if (const QString *error = std::get_if<QString>(&parsed))
        return lines +
               QCoreApplication::translate("AprsReport", "  No APRS position: %1\n").arg(*error);
    const AprsPosition &p = std::get<AprsPosition>(parsed);
    const Coordinates point{p.latitude, p.longitude};
    lines += QCoreApplication::translate("AprsReport", "  Degrees: %1\n").arg(degreesText(point));
    lines += QCoreApplication::translate("AprsReport", "  Degrees and minutes: %1\n")
                 .arg(degreesMinutesText(point));
    if (p.ambiguity > 0)
        lines += QCoreApplication::translate(
            "AprsReport",
            "  Ambiguity: the last %n digits are blank; the position is the "
            "south-west corner of the area they leave open\n",
            nullptr, p.ambiguity);
    lines += QCoreApplication::translate("AprsReport", "  Locator: %1\n")
                 .arg(locatorFor(p.latitude, p.longitude, LocatorCharacters));
    lines += QCoreApplication::translate("AprsReport", "  Symbol: %1\n")
                 .arg(symbolWords(p.table, p.code));
    if (extensionKindAt(p.extension) == ExtensionKind::Phg)
        lines += QCoreApplication::translate("AprsReport", "  PHG: %1\n")
                     .arg(extensionWords(p.extension));
    else if (!p.extension.isEmpty())
        lines += QCoreApplication::translate("AprsReport", "  Extension %1: %2\n")
                     .arg(p.extension, extensionWords(p.extension));
    if (!p.comment.isEmpty())
        lines += QCoreApplication::translate("AprsReport", "  Comment: \"%1\"\n").arg(p.comment);
    lines += p.messaging ? QCoreApplication::translate("AprsReport", "  Takes messages (=)\n")
                         : QCoreApplication::translate("AprsReport", "  Takes no messages (!)\n");
    return lines;
}

} // namespace

QString aprsReport(const SettingsControls &settings)
{
    QString text =
        QCoreApplication::translate("AprsReport", "Symbol: %1\n")
            .arg(symbolWords(settings.text(Field::SymbolTable), settings.text(Field::SymbolCode)));
    text += positionLines(settings);
    for (const Advice &advice : adviceFor(settings))
        text += QCoreApplication::translate("AprsReport", "Advice: %1\n").arg(advice.text);
    return text;
}

} // namespace rq817

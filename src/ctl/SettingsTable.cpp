#include "SettingsTable.h"

#include "Columns.h"
#include "FieldTable.h"
#include "ShownValue.h"

#include <QCoreApplication>

namespace rq817 {
namespace {

// The caption beside the control; the field's name in the file where the window
// shows none (the option group, the virtual GPS position).
QString caption(const FieldRow &row)
{
    const QString shown = QString::fromLatin1(row.caption).trimmed();
    return shown.isEmpty() ? QString::fromLatin1(row.name) : shown;
}

// Quoted, so that an empty text or blanks at the ends show; checks are words.
QString quotedValue(const SettingsControls &settings, const FieldRow &row)
{
    const QString value = shownValue(valueText(settings, row.field));
    return row.kind == FieldKind::Check ? value : QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace

QString settingsTable(const ConfigFile &file)
{
    QString text;
    if (!file.trackerVersion.isEmpty())
        text += QCoreApplication::translate("SettingsTable", "Tracker version: %1\n")
                    .arg(shownValue(file.trackerVersion));
    if (!file.program.isEmpty())
        text += QCoreApplication::translate("SettingsTable", "Saved by: %1\n")
                    .arg(shownValue(file.program));
    if (file.saved.isValid())
        text +=
            QCoreApplication::translate("SettingsTable", "Saved: %1\n").arg(savedText(file.saved));
    if (!text.isEmpty())
        text += QLatin1Char('\n');

    QVector<QStringList> rows;
    for (const FieldRow &row : fieldTable())
        rows << QStringList{QString::fromLatin1(row.frame), caption(row),
                            shownValue(valueText(file.settings, row.field))};
    text += alignedColumns(rows);
    return text;
}

QStringList differences(const SettingsControls &from, const SettingsControls &to)
{
    QStringList lines;
    for (const FieldRow &row : fieldTable()) {
        if (!sameValue(from, to, row.field))
            lines << QStringLiteral("%1: %2 -> %3")
                         .arg(QLatin1String(row.name), quotedValue(from, row),
                              quotedValue(to, row));
    }
    return lines;
}

} // namespace rq817

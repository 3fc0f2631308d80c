#include "FieldList.h"

#include "Columns.h"
#include "FieldAssignments.h"
#include "FieldDomain.h"
#include "FieldTable.h"

#include <QCoreApplication>

namespace rq817 {
namespace {

// What each shortcut of AssignmentShortcuts stands for, in its order.
QStringList shortcutValues()
{
    return {
        QCoreApplication::translate("FieldList", "The fixed position's latitude and longitude, as "
                                                 "30.5833,114.2833 or \"30 35.00N 114 17.00E\""),
        QCoreApplication::translate(
            "FieldList", "The fixed position at the centre of a Maidenhead locator, as JO62qm"),
        QCoreApplication::translate("FieldList",
                                    "The symbol, by table and code (/>) or by name (car)"),
    };
}

} // namespace

QString fieldList()
{
    QVector<QStringList> rows;
    for (const FieldRow &row : fieldTable()) {
        QString values = allowedValues(row.field);
        // The window shows a list's items; here they are said.
        if (row.kind == FieldKind::ListOnly || row.kind == FieldKind::EditableList)
            values += QStringLiteral(": %1").arg(row.items.join(QStringLiteral(", ")));
        rows << QStringList{QLatin1String(row.name), values};
    }
    const QStringList shortcuts = shortcutValues();
    for (int i = 0; i < AssignmentShortcuts.size(); ++i)
        rows << QStringList{AssignmentShortcuts.at(i), shortcuts.value(i)};
    return alignedColumns(rows);
}

} // namespace rq817

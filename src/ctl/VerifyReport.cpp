#include "VerifyReport.h"

#include "Columns.h"
#include "FieldTable.h"
#include "ShownValue.h"

#include <QCoreApplication>

namespace rq817 {
namespace {

// Quoted, so that an empty text or blanks at the ends show; checks are words.
QString quoted(Field f, const QString &value)
{
    return fieldRow(f).kind == FieldKind::Check
               ? value
               : QLatin1Char('"') + shownValue(value) + QLatin1Char('"');
}

} // namespace

QString verificationTable(const Verification &verification)
{
    QVector<QStringList> rows{{QCoreApplication::translate("VerifyReport", "Field"),
                               QCoreApplication::translate("VerifyReport", "Written"),
                               QCoreApplication::translate("VerifyReport", "Tracker"),
                               QCoreApplication::translate("VerifyReport", "Result")}};
    for (const VerifiedValue &v : verification.values)
        rows << QStringList{QString::fromLatin1(fieldRow(v.field).name), quoted(v.field, v.written),
                            quoted(v.field, v.read), resultWord(v.result)};
    return alignedColumns(rows) + verification.summary() + QLatin1Char('\n');
}

ExitStatus verificationStatus(const Verification &verification)
{
    return verification.allSame() ? ExitStatus::Success : ExitStatus::ValuesDiffer;
}

} // namespace rq817

#include "WriteChecks.h"

#include "FieldTable.h"
#include "WireForm.h"
#include "WriteCommands.h"

#include <QCoreApplication>
#include <algorithm>

namespace rq817 {
namespace {

// The prefix the tracker tool puts before each check's words.
QString writeError()
{
    return QCoreApplication::translate("WriteChecks", "Write Error , ");
}

// The rows with a write check, in the order of their steps.
QVector<const FieldRow *> checkedRows()
{
    QVector<const FieldRow *> rows;
    for (const FieldRow &row : fieldTable()) {
        if (row.check.test != WriteTest::None)
            rows << &row;
    }
    std::sort(rows.begin(), rows.end(),
              [](const FieldRow *a, const FieldRow *b) { return a->check.step < b->check.step; });
    return rows;
}

QString refusal(const FieldRow &row)
{
    const QString said =
        withRuleValues(QCoreApplication::translate("WriteChecks", row.check.refusal), row,
                       fieldCaption(row.field));
    return row.check.prefixed ? writeError() + said : said;
}

// The texts that travel as they are, whose every character must be one byte, in the
// order they are sent.
QVector<Field> sentAsText()
{
    QVector<Field> fields;
    for (const WriteCommand &command : writeCommands()) {
        for (const FieldRow *row : rowsOnWire(command.number)) {
            switch (row->wire.kind) {
            case WireKind::PaddedCallsign:
            case WireKind::SymbolCharacter:
            case WireKind::FixedText:
            case WireKind::UnendedText:
            case WireKind::VariableText:
            case WireKind::GpsPosition:
                fields << row->field;
                break;
            default:
                break;
            }
        }
    }
    return fields;
}

} // namespace

std::optional<CheckFailure> checkForWrite(const SettingsControls &s)
{
    static const QVector<const FieldRow *> CheckedRows = checkedRows();
    for (const FieldRow *row : CheckedRows) {
        if (!passesWriteCheck(*row, s.text(row->field)))
            return CheckFailure{row->field, refusal(*row)};
    }
    static const QVector<Field> SentAsText = sentAsText();
    for (Field f : SentAsText) {
        if (!wire::toBytes(s.text(f)))
            return CheckFailure{
                f, writeError() +
                       //: %1 is a field's caption.
                       QCoreApplication::translate("WriteChecks",
                                                   "%1 holds a character the tracker cannot take .")
                           .arg(fieldCaption(f))};
    }
    return std::nullopt;
}

} // namespace rq817

/*
 * Builds a control's object name from its table row: the setting's name with its first letter
 * lowered, then a suffix for the kind of control.
 */
#include "ControlNames.h"

namespace rq817 {
namespace {

QString lowerFirst(const char *name)
{
    QString s = QString::fromLatin1(name);
    if (!s.isEmpty())
        s[0] = s[0].toLower();
    return s;
}

const char *kindSuffix(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return "Box";
    case FieldKind::ListOnly:
    case FieldKind::EditableList:
        return "List";
    case FieldKind::Check:
        return "Check";
    case FieldKind::Option:
        return "Button";
    }
    return "";
}

} // namespace

QString controlName(const FieldRow &row, int button)
{
    QString name = lowerFirst(row.name) + QLatin1String(kindSuffix(row.kind));
    // Options alone have several buttons per field; for other kinds the number is ignored.
    // "OutputMode" with button 2 gives "outputModeButton2".
    if (row.kind == FieldKind::Option)
        name += QString::number(button);
    return name;
}

QString controlName(Field f, int button)
{
    return controlName(fieldRow(f), button);
}

QString captionName(Field f)
{
    return lowerFirst(fieldRow(f).name) + QLatin1String("Label");
}

} // namespace rq817

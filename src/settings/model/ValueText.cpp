#include "ValueText.h"

#include "FieldTable.h"

namespace rq817 {

QString valueText(const SettingsControls &settings, Field f)
{
    const FieldRow &row = fieldRow(f);
    const int state = settings.state(f);
    switch (row.kind) {
    case FieldKind::Check:
        return state == 2   ? QStringLiteral("greyed")
               : state == 1 ? QStringLiteral("checked")
                            : QStringLiteral("unchecked");
    case FieldKind::Option:
        return state >= 0 && state < row.items.size() ? row.items.at(state) : QString();
    default:
        return settings.text(f);
    }
}

} // namespace rq817

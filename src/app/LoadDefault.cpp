#include "LoadDefault.h"

#include "FieldTable.h"
#include "SettingsControls.h"
#include "WindowControls.h"

#include <QCoreApplication>
#include <algorithm>

namespace rq817 {
namespace {

// The rows with a factory value, in the order of their factory steps.
QVector<const FieldRow *> factoryOrder()
{
    QVector<const FieldRow *> rows;
    for (const FieldRow &row : fieldTable()) {
        if (row.factoryStep > 0)
            rows << &row;
    }
    std::sort(rows.begin(), rows.end(),
              [](const FieldRow *a, const FieldRow *b) { return a->factoryStep < b->factoryStep; });
    return rows;
}

void tellView(WindowControls *view)
{
    if (!view)
        return;
    view->setStatusText(
        [] { return QCoreApplication::translate("LoadDefault", "Default Load Successed"); });
    view->setReadEnabled(true);
    view->setWriteEnabled(true);
}

// The rules that follow Load Default's values run after each, as they would for a
// user who set them in that order.
void applyFactoryValue(SettingsControls &settings, Field f)
{
    const FieldRow &field = fieldRow(f);
    if (holdsState(field.kind))
        settings.setState(f, field.factoryValue.toInt());
    else
        settings.setText(f, field.factoryValue);
    followEnableRules(settings, f, RuleEvent::Factory);
}

} // namespace

void loadDefaults(SettingsControls &settings, WindowControls *view)
{
    static const QVector<const FieldRow *> rows = factoryOrder();
    bool told = false;
    for (const FieldRow *row : rows) {
        if (!told && row->factoryStep > FactoryViewStep) {
            tellView(view);
            told = true;
        }
        applyFactoryValue(settings, row->field);
    }
    if (!told)
        tellView(view);
}

} // namespace rq817

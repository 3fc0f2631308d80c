#include "ControlRules.h"

#include "FieldTable.h"
#include "TypedText.h"

namespace rq817 {

ControlRules::ControlRules(SettingsControls &controls)
    : m_controls(controls)
{
    m_controls.setListener(this);
}

ControlRules::~ControlRules()
{
    m_controls.setListener(nullptr);
}

void ControlRules::stateChanged(Field f)
{
    followEnableRules(m_controls, f, RuleEvent::Change);
}

void ControlRules::textChanged(Field f)
{
    if (fieldRow(f).editReaction == EditReaction::Trim) {
        // Setting the trimmed text raises one more change, which finds nothing to trim.
        const QString text = m_controls.text(f);
        const QString trimmed = withoutEndBlanks(text);
        if (trimmed != text) {
            m_controls.setText(f, trimmed);
            return;
        }
    }
    followEnableRules(m_controls, f, RuleEvent::Change);
}

void ControlRules::itemPicked(Field f)
{
    followEnableRules(m_controls, f, RuleEvent::Pick);
}

void ControlRules::applyAll()
{
    followEnableRules(m_controls, RuleEvent::Fill);
}

} // namespace rq817

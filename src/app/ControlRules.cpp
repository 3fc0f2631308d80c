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
    if (f == Field::DigiEnable)
        digipeaterRule();
    else if (f == Field::VirtualGps)
        virtualGpsRule();
}

void ControlRules::textChanged(Field f)
{
    if (fieldRow(f).editReaction != EditReaction::Trim)
        return;
    // Setting the trimmed text raises one more change, which finds nothing to trim.
    const QString text = m_controls.text(f);
    const QString trimmed = withoutEndBlanks(text);
    if (trimmed != text)
        m_controls.setText(f, trimmed);
}

void ControlRules::itemPicked(Field f)
{
    if (f == Field::TransMode)
        applyTransModeRule(m_controls);
}

void ControlRules::applyAll()
{
    digipeaterRule();
    applyTransModeRule(m_controls);
    // Last: a fixed position overrides the trans mode's hold on the delay time.
    virtualGpsRule();
}

// The greyed state counts as not checked.
void ControlRules::digipeaterRule()
{
    m_controls.setEnabled(Field::DigiAlias, m_controls.state(Field::DigiEnable) == 1);
}

void ControlRules::virtualGpsRule()
{
    SettingsControls &c = m_controls;
    if (c.state(Field::VirtualGps) == 1) {
        c.setEnabled(Field::VirtualGpsPosition, true);
        c.setEnabled(Field::SymbolCode, false);
        c.setEnabled(Field::StatusText, false);
        c.setEnabled(Field::DelayTime, true);
        for (Field f : {Field::TransMode, Field::MicE, Field::AutoOff, Field::SymbolTable})
            c.setEnabled(f, false);
        return;
    }
    c.setEnabled(Field::VirtualGpsPosition, false);
    for (Field f : {Field::SymbolCode, Field::StatusText, Field::TransMode, Field::MicE,
                    Field::AutoOff, Field::SymbolTable})
        c.setEnabled(f, true);
    c.setEnabled(Field::DelayTime, !isSmartTransMode(c.text(Field::TransMode)));
}

void ControlRules::applyTransModeRule(SettingsControls &controls)
{
    const bool smart = isSmartTransMode(controls.text(Field::TransMode));
    controls.setEnabled(Field::DelayTime, !smart);
    for (Field f : SmartBeaconingFields)
        controls.setEnabled(f, smart);
}

} // namespace rq817

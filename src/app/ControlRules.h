#pragma once

#include "SettingsControls.h"

namespace rq817 {

// The rules that keep the settings consistent with one another: Digi Enable
// switches the alias list, Virtual GPS the fields a fixed position replaces, a pick
// of the trans mode the delay time and the smart-beaconing fields; the callsign and
// the digit fields lose the blanks at their ends after every change. They hang on
// the controls' own events, so they react alike to the user, to Load Default and
// to the tracker's reply.
class ControlRules : public ControlListener
{
public:
    explicit ControlRules(SettingsControls &controls);
    ~ControlRules() override;
    ControlRules(const ControlRules &) = delete;
    ControlRules &operator=(const ControlRules &) = delete;

    void stateChanged(Field f) override;
    void textChanged(Field f) override;
    void itemPicked(Field f) override;

    // Every rule at once, for settings that were all set together (opened from a
    // file): the states follow the values whatever the earlier ones were.
    void applyAll();

    // The rule a pick of the trans mode runs, for a caller that sets the mode itself.
    static void applyTransModeRule(SettingsControls &controls);

private:
    void digipeaterRule();
    void virtualGpsRule();

    SettingsControls &m_controls;
};

} // namespace rq817

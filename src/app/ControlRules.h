#pragma once

#include "SettingsControls.h"

namespace rq817 {

// The rules that keep the settings consistent with one another: the enable rules the
// settings table declares (see EnableRule), run on the controls' own events, so they
// react alike to the user, to Load Default and to the tracker's reply; and the callsign
// and the digit fields lose the blanks at their ends after every change.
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

private:
    SettingsControls &m_controls;
};

} // namespace rq817

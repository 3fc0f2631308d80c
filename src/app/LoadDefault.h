#pragma once

namespace rq817 {

class SettingsControls;
class WindowControls;

// Fills every setting with the tracker's factory values, in the order of the settings
// table's factory steps, and, given the window, says so in its status line and enables both "Read
// Config" and "Write Config". Each change raises the
// same reactions as a user's edit, so the rules follow. It touches no port and
// leaves CTCSS, "Wait RX free" and the port box alone.
//
// Setting the trans mode is no pick, yet the trans-mode rule is applied after it,
// so that the delay time and smart-beaconing fields match the "Manual+Auto" shown.
void loadDefaults(SettingsControls &settings, WindowControls *view = nullptr);

} // namespace rq817

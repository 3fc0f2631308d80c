#pragma once

#include "SettingsControls.h"

#include <QString>

namespace rq817 {

// A field's value in words: text as it stands, the option group's chosen button, a
// check box checked, unchecked or greyed.
QString valueText(const SettingsControls &settings, Field f);

} // namespace rq817

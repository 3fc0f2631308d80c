#pragma once

#include "FieldTable.h"

#include <QString>

namespace rq817 {

// The object names of a field's controls, made from its row so that the names of the
// settings are written once, in the table: "Callsign" in a text box is "callsignBox",
// "Ssid" in a list "ssidList", "MicE" in a check box "micECheck", and the output
// mode's buttons are "outputModeButton0" to "outputModeButton2". Tests and the layout
// find the controls by them.
QString controlName(const FieldRow &row, int button = 0);
QString controlName(Field f, int button = 0);
// The label that shows the field's caption: "callsignLabel".
QString captionName(Field f);

} // namespace rq817

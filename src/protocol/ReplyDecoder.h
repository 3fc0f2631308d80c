#pragma once

#include "ReceiveView.h"
#include "SettingsControls.h"

#include <QByteArrayView>

namespace rq817 {

// Puts a line of the tracker's settings reply ("00" to "20", the line end not
// included) into the settings and the version text. The receive handler calls it
// after every byte with the line so far, so a line's controls fill in as it arrives
// and every step repeats on each further byte; a partial line sets what its
// characters give. Lines of any other number change nothing.
//
// Each byte is one character (Latin-1). The work per call is bounded whatever the
// line's length.
void decodeReplyLine(QByteArrayView line, SettingsControls &settings, ReceiveView &view);

} // namespace rq817

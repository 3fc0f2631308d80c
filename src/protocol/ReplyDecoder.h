#pragma once

#include "ReceiveView.h"
#include "SettingsControls.h"

#include <QByteArrayView>
#include <optional>

namespace rq817 {

// Puts a line of the tracker's settings reply ("00" to "20", the line end not
// included) into the settings and the version text. The receive handler calls it
// after every byte with the line so far, so a line's controls fill in as it arrives
// and every step repeats on each further byte; a partial line sets what its
// characters give. Lines of any other number change nothing. The enabled states are
// the table's enable rules': those that follow a read run after each value a line gives,
// and after the version names a function the firmware lacks.
//
// Each byte is one character (Latin-1). The work per call is bounded whatever the
// line's length.
void decodeReplyLine(QByteArrayView line, SettingsControls &settings, ReceiveView &view);

// The lines of a whole reply, by number: "00" to "20", with no line "11".
inline constexpr int ReplyLineNumbers[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// The number of the reply line that `line` begins, or nullopt.
std::optional<int> replyLineNumber(QByteArrayView line);

} // namespace rq817

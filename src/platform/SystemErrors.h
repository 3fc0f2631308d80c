#pragma once

#include "RegularFiles.h"

#include <optional>

// What both implementations of RegularFiles.h share.
namespace rq817 {

// A system error (errno) as a FileError in plain words.
FileError systemError(int error);

// The same for an error Qt reported in the system's words (QFileDevice::errorString):
// the words of a known errno give its plain ones, any others are kept.
FileError systemError(const QString &systemWords);

namespace faults {
// The error a test asked the next save to fail with at `step`, taken once.
std::optional<int> takeInjected(SaveStep step);
} // namespace faults

} // namespace rq817

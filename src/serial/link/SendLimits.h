#pragma once

#include <QtGlobal>
#include <chrono>

// How long both serial links let a send take.
namespace rq817 {

// How long send() may take to hand its bytes to the driver: the time they need on
// the line at a slow 4800 baud, and a margin for a driver that is briefly full.
int sendTimeoutMs(qsizetype bytes);

// A device that takes not one byte for this long has stalled.
inline constexpr std::chrono::milliseconds StallLimit{2000};

} // namespace rq817

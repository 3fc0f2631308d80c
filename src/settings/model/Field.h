#pragma once

#include <cstddef>

namespace rq817 {

// The tracker's settings, one control each, in the order the window groups them.
enum class Field {
    Callsign,
    Ssid,
    DigiPath,
    SymbolTable,
    SymbolCode,
    PttDelay,
    MicE,
    OutputMode,
    MapFix,
    MapFixLon,
    MapFixLat,
    Beep,
    AutoOff,
    HighAltitude,
    WaitRxFree,
    DigiEnable,
    DigiAlias,
    CommentText,
    StatusText,
    TransMode,
    DelayTime,
    VirtualGps,
    VirtualGpsPosition,
    Frequency,
    Ctcss,
    LowSpeed,
    SlowRate,
    HighSpeed,
    FastRate,
    TurnSlope,
    TurnAngle,
    TurnTime,
};

inline constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::TurnTime) + 1;

inline constexpr std::size_t indexOf(Field f)
{
    return static_cast<std::size_t>(f);
}

} // namespace rq817

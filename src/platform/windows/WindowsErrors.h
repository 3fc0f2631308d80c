#pragma once

#include <QString>
#include <string>

namespace rq817::windows {

// The system's own words for a Windows error code (GetLastError), without the
// trailing full stop and line break, in the language of the user's Windows.
QString systemMessage(unsigned long error);

// A path as the wide-character Windows calls take it, with backslashes.
std::wstring nativePath(const QString &path);

// "COM5", "com5" or "\\.\COM5" as the system's port name "COM5"; empty for
// anything else.
QString comPortName(const QString &device);

} // namespace rq817::windows

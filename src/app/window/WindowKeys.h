#pragma once

#include <QKeySequence>

// The window's keys, each bound once, by its menu bar item, and told by the tooltips
// of the buttons and boxes that do the same.
namespace rq817::windowKeys {

inline QKeySequence read()
{
    return QKeySequence(QStringLiteral("Ctrl+R"));
}
inline QKeySequence write()
{
    return QKeySequence(QStringLiteral("Ctrl+W"));
}
inline QKeySequence verify()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+R"));
}
inline QKeySequence loadDefault()
{
    return QKeySequence(QStringLiteral("Ctrl+D"));
}
inline QKeySequence traffic()
{
    return QKeySequence(QStringLiteral("Ctrl+T"));
}
inline QKeySequence exit()
{
    return QKeySequence(QStringLiteral("Ctrl+Q"));
}
inline QKeySequence symbol()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+Y"));
}
inline QKeySequence frequencies()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+F"));
}
inline QKeySequence position()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+P"));
}
inline QKeySequence smartBeaconingPlot()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+B"));
}
// Bound by the window itself: the menu bar has no item for the recent files' list.
inline QKeySequence recentFiles()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+O"));
}
inline QKeySequence undo()
{
    return QKeySequence(QStringLiteral("Ctrl+Z"));
}
inline QKeySequence redo()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
}
inline QKeySequence wholeStatus()
{
    return QKeySequence(QStringLiteral("Ctrl+M"));
}

} // namespace rq817::windowKeys

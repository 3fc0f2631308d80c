#pragma once

#include <QRect>
#include <QString>
#include <QVector>

namespace rq817 {

// Positions are kept in twips (1/1440 inch), the unit the window was designed in,
// and shown at 15 twips a pixel.
inline constexpr int TwipsPerPixel = 15;
QRect fromTwips(const QRect &twips);

// The client area, 7440 by 8175 twips.
inline constexpr int ClientWidthTwips = 7440;
inline constexpr int ClientHeightTwips = 8175;
// Below it, a strip of the program's own for settings files, so that nothing of the
// layout above moves.
inline constexpr int FileStripTwips = 435;
// Below that, the APRS tools (symbol, position, verify) and a line of notes on the
// values shown: advice, never a refusal.
inline constexpr int AprsStripTwips = 435;
inline constexpr int NoteStripTwips = 480;
// The whole window.
inline constexpr int WindowHeightTwips =
    ClientHeightTwips + FileStripTwips + AprsStripTwips + NoteStripTwips;

struct FrameLayout
{
    const char *name;    // object name of the frame
    const char *caption; // shown on its border; "" for none
    QRect twips;         // inside the client area, or inside `parent`
    const char *parent;  // the frame holding it, or nullptr for the client area
};

// A control placed inside a frame (or straight on the client area when `frame` is nullptr).
// A field's controls are named by their rows (ControlNames.h), the rest by the window.
struct ControlLayout
{
    QString control;   // object name: "callsignBox", "callsignLabel", "writeButton", ...
    const char *frame; // object name of the holding frame
    QRect twips;
};

const QVector<FrameLayout> &frameLayouts();
const QVector<ControlLayout> &controlLayouts();
const ControlLayout *controlLayout(const QString &control);

} // namespace rq817

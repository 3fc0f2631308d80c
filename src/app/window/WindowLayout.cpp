/*
 * Holds the window's geometry as data: a table of frames and a table of controls, both in twips,
 * with a lookup by control name and a conversion to pixels. An entry names the frame it lies in
 * and counts its position from that frame's corner; a null frame means the window itself. The
 * tables are handed out unconverted, so their rectangles have to go through fromTwips() before
 * they can serve as pixels. Frame names tie the entries together as plain strings: renaming a
 * frame means changing each entry that refers to it.
 */
#include "WindowLayout.h"

#include "ControlNames.h"

#include <QCoreApplication>

namespace rq817 {

// Converts position and size alike, and knows nothing of frames: a rectangle counted from a
// frame's corner comes out in pixels from that same corner.
QRect fromTwips(const QRect &t)
{
    // Each number is divided on its own in whole numbers and loses its remainder. If a pixel were
    // 15 twips, a height of 1000 would become 66, not 67. Multiples of the divisor keep
    // neighbouring edges exactly where the table puts them.
    return {t.x() / TwipsPerPixel, t.y() / TwipsPerPixel, t.width() / TwipsPerPixel,
            t.height() / TwipsPerPixel};
}

// Each entry gives a frame's object name, its title, its rectangle and the frame around it, null
// for one straight on the window. For versionFrame, inside configFrame, the rectangle counts from
// configFrame's corner: it ends at 3120 + 3975 = 7095 across and 200 + 855 = 1055 down, within
// configFrame's 7215 by 1215. On the window it therefore starts at 120 + 3120 = 3240 across and
// 5640 + 200 = 5840 down.
const QVector<FrameLayout> &frameLayouts()
{
    // Built once, on the first call, so it must not hold translated titles: they would stay in the
    // language of that moment. QT_TRANSLATE_NOOP only marks a title for the translation tools and
    // leaves the source text here; the translation has to be looked up when the title is shown,
    // under the same "FieldTable" context. The source text is the key of that lookup, so changing
    // even one letter of a title cuts it off from a translation made for the old wording.
    static const QVector<FrameLayout> frames = {
        {"mainFrame", QT_TRANSLATE_NOOP("FieldTable", "Main"), {120, 120, 3015, 2055}, nullptr},
        {"outputFrame", QT_TRANSLATE_NOOP("FieldTable", "Output"), {3240, 120, 1815, 900}, nullptr},
        {"chinaOnlyFrame",
         QT_TRANSLATE_NOOP("FieldTable", "CHINA Only"),
         {3240, 1080, 1815, 1095},
         nullptr},
        {"beepFrame", QT_TRANSLATE_NOOP("FieldTable", "Beep"), {5160, 120, 2055, 480}, nullptr},
        {"autoOffFrame",
         QT_TRANSLATE_NOOP("FieldTable", "Auto Off"),
         {5160, 600, 2055, 480},
         nullptr},
        {"highAltitudeFrame",
         QT_TRANSLATE_NOOP("FieldTable", "Hight altitude"),
         {5160, 1080, 2055, 480},
         nullptr},
        {"busyControlFrame",
         QT_TRANSLATE_NOOP("FieldTable", "Busy-control"),
         {5160, 1560, 2055, 495},
         nullptr},
        {"textFrame", QT_TRANSLATE_NOOP("FieldTable", "Text"), {120, 2160, 4935, 1000}, nullptr},
        {"digiFrame", QT_TRANSLATE_NOOP("FieldTable", "DIGI"), {5160, 2160, 2055, 1000}, nullptr},
        {"transFrame", QT_TRANSLATE_NOOP("FieldTable", "Trans"), {120, 3240, 4935, 1215}, nullptr},
        {"frequencyFrame",
         QT_TRANSLATE_NOOP("FieldTable", "FREQ Tx/RX CTCSS"),
         {5160, 3240, 2175, 1215},
         nullptr},
        {"smartBeaconingFrame",
         QT_TRANSLATE_NOOP("FieldTable", "Smart beaconing"),
         {120, 4440, 7215, 1095},
         nullptr},
        {"configFrame",
         QT_TRANSLATE_NOOP("FieldTable", "Config"),
         {120, 5640, 7215, 1215},
         nullptr},
        {"versionFrame",
         QT_TRANSLATE_NOOP("FieldTable", "VER"),
         {3120, 200, 3975, 855},
         "configFrame"},
        {"displayFrame",
         QT_TRANSLATE_NOOP("FieldTable", "DISPLAY"),
         {120, 6840, 7215, 855},
         nullptr},
        {"titleFrame", "", {120, 7800, 6375, 260}, nullptr},
    };
    return frames;
}

// Rows inside the frames are 360 twips apart; a caption sits 30 twips lower than
// the box beside it so that their text lines up.
const QVector<ControlLayout> &controlLayouts()
{
    // Positions count from the named frame: the Callsign box at 960, 240 in mainFrame, itself at
    // 120, 120, stands at 1080, 360 on the window. Its caption is 240 high at 270 and the box 300
    // high at 240, so both have their middle at 390. OutputMode is one field with three controls,
    // told apart by index and stacked without gaps: 225, 435 and 645, each 210 high. The progress
    // bar and the status line both end at 795, so the bar lies over the line's lowest 120 twips.
    static const QVector<ControlLayout> controls = {
        // Main
        {captionName(Field::Callsign), "mainFrame", {90, 270, 840, 240}},
        {controlName(Field::Callsign), "mainFrame", {960, 240, 840, 300}},
        {QStringLiteral("ssidDashLabel"), "mainFrame", {1830, 270, 90, 240}},
        {controlName(Field::Ssid), "mainFrame", {1935, 240, 600, 300}},
        {captionName(Field::Ssid), "mainFrame", {2565, 270, 435, 240}},
        {captionName(Field::DigiPath), "mainFrame", {90, 630, 840, 240}},
        {controlName(Field::DigiPath), "mainFrame", {960, 600, 1965, 300}},
        {captionName(Field::SymbolTable), "mainFrame", {90, 990, 840, 240}},
        {controlName(Field::SymbolTable), "mainFrame", {960, 960, 600, 300}},
        {captionName(Field::SymbolCode), "mainFrame", {1680, 990, 720, 240}},
        {controlName(Field::SymbolCode), "mainFrame", {2430, 960, 360, 300}},
        {captionName(Field::PttDelay), "mainFrame", {90, 1350, 1200, 240}},
        {controlName(Field::PttDelay), "mainFrame", {1320, 1320, 1110, 300}},
        {controlName(Field::MicE), "mainFrame", {90, 1680, 1500, 300}},
        // Output
        {controlName(Field::OutputMode, 0), "outputFrame", {120, 225, 1620, 210}},
        {controlName(Field::OutputMode, 1), "outputFrame", {120, 435, 1620, 210}},
        {controlName(Field::OutputMode, 2), "outputFrame", {120, 645, 1620, 210}},
        // CHINA Only
        {controlName(Field::MapFix), "chinaOnlyFrame", {120, 225, 1620, 255}},
        {captionName(Field::MapFixLon), "chinaOnlyFrame", {120, 525, 420, 240}},
        {controlName(Field::MapFixLon), "chinaOnlyFrame", {600, 495, 900, 285}},
        {captionName(Field::MapFixLat), "chinaOnlyFrame", {120, 825, 420, 240}},
        {controlName(Field::MapFixLat), "chinaOnlyFrame", {600, 795, 900, 285}},
        // The four single-box frames on the right
        {controlName(Field::Beep), "beepFrame", {120, 210, 1860, 255}},
        {controlName(Field::AutoOff), "autoOffFrame", {120, 210, 1860, 255}},
        {controlName(Field::HighAltitude), "highAltitudeFrame", {120, 210, 1860, 255}},
        {controlName(Field::WaitRxFree), "busyControlFrame", {120, 210, 1860, 255}},
        // Text
        {captionName(Field::CommentText), "textFrame", {120, 300, 1230, 240}},
        {controlName(Field::CommentText), "textFrame", {1380, 270, 3420, 300}},
        {captionName(Field::StatusText), "textFrame", {120, 660, 1230, 240}},
        {controlName(Field::StatusText), "textFrame", {1380, 630, 3420, 300}},
        // DIGI
        {controlName(Field::DigiEnable), "digiFrame", {120, 270, 1860, 270}},
        {captionName(Field::DigiAlias), "digiFrame", {75, 660, 465, 240}},
        {controlName(Field::DigiAlias), "digiFrame", {540, 630, 1470, 300}},
        // Trans
        {captionName(Field::TransMode), "transFrame", {120, 300, 960, 240}},
        {controlName(Field::TransMode), "transFrame", {1080, 270, 1530, 300}},
        {captionName(Field::DelayTime), "transFrame", {2730, 300, 1140, 240}},
        {controlName(Field::DelayTime), "transFrame", {3900, 270, 720, 300}},
        {controlName(Field::VirtualGps), "transFrame", {120, 720, 1230, 270}},
        {controlName(Field::VirtualGpsPosition), "transFrame", {1380, 705, 3420, 300}},
        // FREQ Tx/RX CTCSS
        {captionName(Field::Frequency), "frequencyFrame", {120, 300, 600, 240}},
        {controlName(Field::Frequency), "frequencyFrame", {750, 270, 930, 300}},
        {QStringLiteral("megahertzLabel"), "frequencyFrame", {1725, 300, 420, 240}},
        {captionName(Field::Ctcss), "frequencyFrame", {120, 720, 600, 240}},
        {controlName(Field::Ctcss), "frequencyFrame", {750, 690, 600, 300}},
        // Smart beaconing: four pairs on the first row, three on the second
        {captionName(Field::LowSpeed), "smartBeaconingFrame", {120, 330, 1050, 240}},
        {controlName(Field::LowSpeed), "smartBeaconingFrame", {1170, 300, 480, 300}},
        {captionName(Field::SlowRate), "smartBeaconingFrame", {1860, 330, 1050, 240}},
        {controlName(Field::SlowRate), "smartBeaconingFrame", {2910, 300, 480, 300}},
        {captionName(Field::HighSpeed), "smartBeaconingFrame", {3600, 330, 1050, 240}},
        {controlName(Field::HighSpeed), "smartBeaconingFrame", {4650, 300, 480, 300}},
        {captionName(Field::FastRate), "smartBeaconingFrame", {5340, 330, 1050, 240}},
        {controlName(Field::FastRate), "smartBeaconingFrame", {6390, 300, 480, 300}},
        {captionName(Field::TurnSlope), "smartBeaconingFrame", {120, 720, 1050, 240}},
        {controlName(Field::TurnSlope), "smartBeaconingFrame", {1170, 690, 480, 300}},
        {captionName(Field::TurnAngle), "smartBeaconingFrame", {1860, 720, 1050, 240}},
        {controlName(Field::TurnAngle), "smartBeaconingFrame", {2910, 690, 480, 300}},
        {captionName(Field::TurnTime), "smartBeaconingFrame", {3600, 720, 1050, 240}},
        {controlName(Field::TurnTime), "smartBeaconingFrame", {4650, 690, 480, 300}},
        // Config
        {QStringLiteral("portBox"), "configFrame", {120, 240, 1335, 300}},
        {QStringLiteral("portDeviceLabel"), "configFrame", {120, 540, 1425, 180}},
        {QStringLiteral("loadDefaultButton"), "configFrame", {120, 720, 1335, 375}},
        {QStringLiteral("readButton"), "configFrame", {1560, 240, 1335, 375}},
        {QStringLiteral("writeButton"), "configFrame", {1560, 720, 1335, 375}},
        {QStringLiteral("configVersionLabel"), "versionFrame", {120, 360, 1815, 255}},
        {QStringLiteral("trackerVersionLabel"), "versionFrame", {2280, 360, 1695, 375}},
        // DISPLAY
        {QStringLiteral("statusLine"), "displayFrame", {60, 240, 7125, 555}},
        // A running sequence's progress, under the status line's two lines of text.
        {QStringLiteral("progressBar"), "displayFrame", {60, 675, 7125, 120}},
        // The title line fills its frame.
        {QStringLiteral("titleLine"), "titleFrame", {90, 15, 6195, 240}},
        // Straight on the client area
        {QStringLiteral("exitButton"), nullptr, {6600, 7800, 735, 300}},
        {QStringLiteral("backgroundButton"), nullptr, {0, 0, 7455, 8175}},
        // Settings files, in the strip below the client area.
        // Open File and, at its right edge, the menu of the files used last.
        {QStringLiteral("openFileButton"), nullptr, {120, 8235, 1095, 330}},
        {QStringLiteral("recentFilesButton"), nullptr, {1215, 8235, 240, 330}},
        {QStringLiteral("saveFileButton"), nullptr, {1560, 8235, 1335, 330}},
        {QStringLiteral("trafficButton"), nullptr, {3000, 8235, 1335, 330}},
        // Where the values shown came from, beside the file buttons.
        {QStringLiteral("valuesOriginLabel"), nullptr, {4440, 8235, 2895, 330}},
        // The APRS tools, in the strip below the file buttons.
        {QStringLiteral("symbolButton"), nullptr, {120, 8670, 2775, 330}},
        {QStringLiteral("positionButton"), nullptr, {3000, 8670, 1335, 330}},
        {QStringLiteral("verifyButton"), nullptr, {4440, 8670, 1335, 330}},
        // Notes on the values shown, across the window's foot.
        {QStringLiteral("aprsNotesLine"), nullptr, {120, 9075, 7215, 450}},
    };
    // The background button's rectangle, 7455 by 8175 from the window's corner, also takes in the
    // frames and the exit button, so it has to be stacked beneath them to leave them the mouse.
    // The file buttons start at 8235, clear of it, and the notes line ends lowest, at 9075 + 450 =
    // 9525: the window needs at least that height to show everything.
    return controls;
}

// Finds a control's entry by its exact name, case included, or returns null when the table has
// none, so the result needs a test before use. The entry belongs to the table, which is constant
// and lives until the program ends: the pointer stays valid until then and must not be deleted.
const ControlLayout *controlLayout(const QString &control)
{
    for (const ControlLayout &c : controlLayouts()) {
        // The loop variable has to be a reference: the address returned is then the table entry's
        // own, where a copy's would dangle. The first match wins, so a second entry under the same
        // name would never be found.
        if (c.control == control)
            return &c;
    }
    return nullptr;
}

} // namespace rq817

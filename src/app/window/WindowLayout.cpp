#include "WindowLayout.h"

#include <QCoreApplication>

#include <cstring>

namespace rq817 {

QRect fromTwips(const QRect &t)
{
    return {t.x() / TwipsPerPixel, t.y() / TwipsPerPixel, t.width() / TwipsPerPixel,
            t.height() / TwipsPerPixel};
}

const QVector<FrameLayout> &frameLayouts()
{
    static const QVector<FrameLayout> frames = {
        {"Main", QT_TRANSLATE_NOOP("FieldTable", "Main"), {120, 120, 3015, 2055}, nullptr},
        {"Output", QT_TRANSLATE_NOOP("FieldTable", "Output"), {3240, 120, 1815, 900}, nullptr},
        {"CHINA Only",
         QT_TRANSLATE_NOOP("FieldTable", "CHINA Only"),
         {3240, 1080, 1815, 1095},
         nullptr},
        {"Beep", QT_TRANSLATE_NOOP("FieldTable", "Beep"), {5160, 120, 2055, 480}, nullptr},
        {"Auto Off", QT_TRANSLATE_NOOP("FieldTable", "Auto Off"), {5160, 600, 2055, 480}, nullptr},
        {"Hight altitude",
         QT_TRANSLATE_NOOP("FieldTable", "Hight altitude"),
         {5160, 1080, 2055, 480},
         nullptr},
        {"Busy-control",
         QT_TRANSLATE_NOOP("FieldTable", "Busy-control"),
         {5160, 1560, 2055, 495},
         nullptr},
        {"Text", QT_TRANSLATE_NOOP("FieldTable", "Text"), {120, 2160, 4935, 1000}, nullptr},
        {"DIGI", QT_TRANSLATE_NOOP("FieldTable", "DIGI"), {5160, 2160, 2055, 1000}, nullptr},
        {"Trans", QT_TRANSLATE_NOOP("FieldTable", "Trans"), {120, 3240, 4935, 1215}, nullptr},
        {"FREQ Tx/RX CTCSS",
         QT_TRANSLATE_NOOP("FieldTable", "FREQ Tx/RX CTCSS"),
         {5160, 3240, 2175, 1215},
         nullptr},
        {"Smart beaconing",
         QT_TRANSLATE_NOOP("FieldTable", "Smart beaconing"),
         {120, 4440, 7215, 1095},
         nullptr},
        {"Config", QT_TRANSLATE_NOOP("FieldTable", "Config"), {120, 5640, 7215, 1215}, nullptr},
        {"VER", QT_TRANSLATE_NOOP("FieldTable", "VER"), {3120, 200, 3975, 855}, "Config"},
        {"DISPLAY", QT_TRANSLATE_NOOP("FieldTable", "DISPLAY"), {120, 6840, 7215, 855}, nullptr},
        {"Frame12", "", {120, 7800, 6375, 260}, nullptr},
    };
    return frames;
}

// Rows inside the frames are 360 twips apart; a caption sits 30 twips lower than
// the box beside it so that their text lines up.
const QVector<ControlLayout> &controlLayouts()
{
    static const QVector<ControlLayout> controls = {
        // Main
        {"Label4", "Main", {90, 270, 840, 240}},
        {"Text1", "Main", {960, 240, 840, 300}},
        {"Label9", "Main", {1830, 270, 90, 240}},
        {"Combo5", "Main", {1935, 240, 600, 300}},
        {"Label8", "Main", {2565, 270, 435, 240}},
        {"Label5", "Main", {90, 630, 840, 240}},
        {"Combo1", "Main", {960, 600, 1965, 300}},
        {"Label6", "Main", {90, 990, 840, 240}},
        {"Combo7", "Main", {960, 960, 600, 300}},
        {"Label7", "Main", {1680, 990, 720, 240}},
        {"Text4", "Main", {2430, 960, 360, 300}},
        {"Label10", "Main", {90, 1350, 1200, 240}},
        {"Combo2", "Main", {1320, 1320, 1110, 300}},
        {"Check1", "Main", {90, 1680, 1500, 300}},
        // Output
        {"Option2(0)", "Output", {120, 225, 1620, 210}},
        {"Option2(1)", "Output", {120, 435, 1620, 210}},
        {"Option2(2)", "Output", {120, 645, 1620, 210}},
        // CHINA Only
        {"Check4", "CHINA Only", {120, 225, 1620, 255}},
        {"Label15", "CHINA Only", {120, 525, 420, 240}},
        {"Combo6", "CHINA Only", {600, 495, 900, 285}},
        {"Label16", "CHINA Only", {120, 825, 420, 240}},
        {"Combo4", "CHINA Only", {600, 795, 900, 285}},
        // The four single-box frames on the right
        {"Check3", "Beep", {120, 210, 1860, 255}},
        {"Check5", "Auto Off", {120, 210, 1860, 255}},
        {"Check7", "Hight altitude", {120, 210, 1860, 255}},
        {"Check8", "Busy-control", {120, 210, 1860, 255}},
        // Text
        {"Label11", "Text", {120, 300, 1230, 240}},
        {"Text7", "Text", {1380, 270, 3420, 300}},
        {"Label22", "Text", {120, 660, 1230, 240}},
        {"Text6", "Text", {1380, 630, 3420, 300}},
        // DIGI
        {"Check2", "DIGI", {120, 270, 1860, 270}},
        {"Label3", "DIGI", {75, 660, 465, 240}},
        {"Combo8", "DIGI", {540, 630, 1470, 300}},
        // Trans
        {"Label14", "Trans", {120, 300, 960, 240}},
        {"Combo3", "Trans", {1080, 270, 1530, 300}},
        {"Label13", "Trans", {2730, 300, 1140, 240}},
        {"Text10", "Trans", {3900, 270, 720, 300}},
        {"Check6", "Trans", {120, 720, 1230, 270}},
        {"Text2", "Trans", {1380, 705, 3420, 300}},
        // FREQ Tx/RX CTCSS
        {"Label2", "FREQ Tx/RX CTCSS", {120, 300, 600, 240}},
        {"Text3", "FREQ Tx/RX CTCSS", {750, 270, 930, 300}},
        {"Label1", "FREQ Tx/RX CTCSS", {1725, 300, 420, 240}},
        {"Label21", "FREQ Tx/RX CTCSS", {120, 720, 600, 240}},
        {"Text5", "FREQ Tx/RX CTCSS", {750, 690, 600, 300}},
        // Smart beaconing: four pairs on the first row, three on the second
        {"Label12", "Smart beaconing", {120, 330, 1050, 240}},
        {"Text8", "Smart beaconing", {1170, 300, 480, 300}},
        {"Label24", "Smart beaconing", {1860, 330, 1050, 240}},
        {"Text9", "Smart beaconing", {2910, 300, 480, 300}},
        {"Label23", "Smart beaconing", {3600, 330, 1050, 240}},
        {"Text11", "Smart beaconing", {4650, 300, 480, 300}},
        {"Label25", "Smart beaconing", {5340, 330, 1050, 240}},
        {"Text12", "Smart beaconing", {6390, 300, 480, 300}},
        {"Label26", "Smart beaconing", {120, 720, 1050, 240}},
        {"Text13", "Smart beaconing", {1170, 690, 480, 300}},
        {"Label27", "Smart beaconing", {1860, 720, 1050, 240}},
        {"Text14", "Smart beaconing", {2910, 690, 480, 300}},
        {"Label28", "Smart beaconing", {3600, 720, 1050, 240}},
        {"Text15", "Smart beaconing", {4650, 690, 480, 300}},
        // Config
        {"CmbCommPort", "Config", {120, 240, 1335, 300}},
        {"PortDevice", "Config", {120, 540, 1425, 180}},
        {"Command0", "Config", {120, 720, 1335, 375}},
        {"Command1", "Config", {1560, 240, 1335, 375}},
        {"Command2", "Config", {1560, 720, 1335, 375}},
        {"Label29", "VER", {120, 360, 1815, 255}},
        {"Label17", "VER", {2280, 360, 1695, 375}},
        // DISPLAY
        {"Label19", "DISPLAY", {60, 240, 7125, 555}},
        // A running sequence's progress, under the status line's two lines of text.
        {"Progress", "DISPLAY", {60, 675, 7125, 120}},
        // The title line fills its frame.
        {"Label20", "Frame12", {90, 15, 6195, 240}},
        // Straight on the client area
        {"Command3", nullptr, {6600, 7800, 735, 300}},
        {"Command9", nullptr, {0, 0, 7455, 8175}},
        // Settings files, in the strip below the client area.
        // Open File and, at its right edge, the menu of the files used last.
        {"OpenFile", nullptr, {120, 8235, 1095, 330}},
        {"RecentFiles", nullptr, {1215, 8235, 240, 330}},
        {"SaveFile", nullptr, {1560, 8235, 1335, 330}},
        {"ShowTraffic", nullptr, {3000, 8235, 1335, 330}},
        // Where the values shown came from, beside the file buttons.
        {"ValuesOrigin", nullptr, {4440, 8235, 2895, 330}},
        // The APRS tools, in the strip below the file buttons.
        {"SymbolPicker", nullptr, {120, 8670, 2775, 330}},
        {"PositionEditor", nullptr, {3000, 8670, 1335, 330}},
        {"Verify", nullptr, {4440, 8670, 1335, 330}},
        // Notes on the values shown, across the window's foot.
        {"AprsNotes", nullptr, {120, 9075, 7215, 450}},
        // The raw receive log lies beyond the right edge, out of sight.
        {"TxtDisp", nullptr, {7680, 3720, 3135, 1575}},
    };
    return controls;
}

const ControlLayout *controlLayout(const char *control)
{
    for (const ControlLayout &c : controlLayouts()) {
        if (std::strcmp(c.control, control) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace rq817

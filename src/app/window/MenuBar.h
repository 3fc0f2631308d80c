#pragma once

class QMenu;
class QPushButton;
class QWidget;

namespace rq817 {

class AprsTools;
class FileActions;
class Form;
class SequenceController;
class ShownValues;
class StatusLine;
class TrackerCore;

struct MenuBarParts
{
    QWidget &window;
    Form &form;
    TrackerCore &core;
    ShownValues &values;
    StatusLine &status;
    FileActions &files;
    SequenceController &sequences;
    AprsTools &aprs;
    QPushButton *loadDefault;
    QPushButton *traffic;
    QMenu *language;
};

// The menu bar above the form: every function of the window, each item doing what its
// button, key or context menu does, and enabled exactly while that can be used. Each
// key is bound here once; the buttons' tooltips tell it.
void buildMenuBar(const MenuBarParts &parts);

} // namespace rq817

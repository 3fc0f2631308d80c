#pragma once

#include "Field.h"

#include <QString>

namespace rq817 {

// The events the rules that tie controls together hang on. They come alike for a
// change by the user and by the program, and only for a real change.
class ControlListener
{
public:
    virtual ~ControlListener() = default;
    // A check box's value, or the option group's selection, changed.
    virtual void stateChanged(Field f) = 0;
    // A text box's text changed.
    virtual void textChanged(Field f) = 0;
    // The user picked an item of a list; setting a list's text is no pick.
    virtual void itemPicked(Field f) = 0;
};

// Where the settings live: the window's controls, or a plain record for a front end
// without widgets. Whatever fills or reads the settings goes through this, so both
// behave alike, the rules included.
class SettingsControls
{
public:
    virtual ~SettingsControls() = default;

    // Text boxes and lists: the text shown. Setting a list-only list selects the item
    // with that text (and changes nothing when there is none); an editable list shows
    // any text.
    virtual QString text(Field f) const = 0;
    virtual void setText(Field f, const QString &text) = 0;

    // Check boxes: 0, 1 or 2 (greyed). Option groups: the selected index, -1 for none.
    virtual int state(Field f) const = 0;
    virtual void setState(Field f, int state) = 0;

    virtual bool isEnabled(Field f) const = 0;
    virtual void setEnabled(Field f, bool enabled) = 0;

    // Appends items to a list; the list's text stays as it is.
    virtual void addItems(Field f, const QStringList &items) = 0;

    // Told of every change from then on; nullptr to stop.
    void setListener(ControlListener *listener) { m_listener = listener; }

protected:
    ControlListener *listener() const { return m_listener; }

private:
    ControlListener *m_listener = nullptr;
};

} // namespace rq817

#pragma once

#include "SequenceView.h"
#include "SettingsControls.h"

#include <QString>
#include <functional>

namespace rq817 {

// Everything of the window that start-up, shut-down and Load Default work on.
class WindowControls : public SettingsControls, public SequenceView
{
public:
    virtual void setPortText(const QString &text) = 0;
    // The status line; two lines are separated by CR LF. Always plain text.
    virtual QString status() const = 0;
    virtual void setStatus(const QString &text) = 0;
    // A status line made from what it tells, so that a window can make it again in
    // another language: `text` gives it in the language spoken. Shown once by default.
    using StatusText = std::function<QString()>;
    virtual void setStatusText(const StatusText &text) { setStatus(text()); }

    // `adapter` names the port's device where the system knows it ("CP2102 USB to
    // UART (0001)"), for the open list only: a pick puts just the name in the box.
    virtual void addPortItem(const QString &name, const QString &adapter) = 0;
    // Empties the port box's list; its text stays.
    virtual void clearPortItems() = 0;

    // The caption beside a field ("CTCSS" beside the CTCSS box).
    virtual void setCaptionEnabled(Field f, bool enabled) = 0;
    // What an empty text box shows in grey; it is no value of the box.
    virtual void setPlaceholder(Field f, const QString &text) = 0;
};

// Asks the user a yes-or-no question and waits for the answer. The window shows a
// modal message box; tests answer through their own implementation.
class Questioner
{
public:
    virtual ~Questioner() = default;
    virtual bool askYesNo(const QString &question) = 0;
};

} // namespace rq817

#pragma once

#include "SettingsControls.h"

#include <QString>

namespace rq817 {

// What start-up and shut-down need of the window beyond the settings themselves.
class WindowControls : public SettingsControls
{
public:
    // The port box: an editable list of port names whose text is the port to use.
    virtual QString portText() const = 0;
    virtual void setPortText(const QString &text) = 0;
    virtual void addPortItem(const QString &name) = 0;

    // The status line; two lines are separated by CR LF. Always plain text.
    virtual QString status() const = 0;
    virtual void setStatus(const QString &text) = 0;

    // The caption beside a field ("CTCSS" beside the CTCSS box).
    virtual void setCaptionEnabled(Field f, bool enabled) = 0;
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

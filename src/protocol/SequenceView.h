#pragma once

#include <QString>

namespace rq817 {

// What the read and write sequences need of the window besides the settings: the
// port box, the status line and the two buttons that start them.
class SequenceView
{
public:
    virtual ~SequenceView() = default;

    // The port box: an editable list of port names whose text is the port to use.
    virtual QString portText() const = 0;
    virtual void setPortText(const QString &text) = 0;

    // The status line; two lines are separated by CR LF. Always plain text.
    virtual QString status() const = 0;
    virtual void setStatus(const QString &text) = 0;

    // "Read Config" (which reads "Stop" while a read runs) and "Write Config".
    virtual void setReadCaption(const QString &caption) = 0;
    virtual void setReadEnabled(bool enabled) = 0;
    virtual void setWriteEnabled(bool enabled) = 0;
};

} // namespace rq817

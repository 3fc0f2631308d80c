#pragma once

#include "SessionEvent.h"
#include "SessionTexts.h"

#include <QCoreApplication>
#include <QPair>
#include <QString>

namespace rq817 {

// What the read and write sequences need of a front end besides the settings: the
// port box's text, the two buttons that start them and the lock on the settings, and
// every event of the sequence, for the front end to show in its own words.
class SequenceView
{
public:
    virtual ~SequenceView() = default;

    // The port box: an editable list of port names whose text is the port to use.
    // A PortChosen event gives the name to put there instead.
    virtual QString portText() const = 0;

    // "Read Config" (whose caption the events tell) and "Write Config".
    virtual void setReadEnabled(bool enabled) = 0;
    virtual void setWriteEnabled(bool enabled) = 0;

    // While a sequence runs the settings, the port box and Load Default are locked,
    // so that a write sends what was shown when it began and a read is not mixed with
    // edits. Unlocking gives every control back the enabled state it has of its own.
    virtual void setSettingsLocked(bool locked) = 0;

    // What happens in the sequence, in order, as it happens.
    virtual void sessionEvent(const SessionEvent &event) = 0;
};

// Keeps what the sequences show now, in the window's words: for the command-line
// front end and for tests.
class RecordedSequenceView : public SequenceView
{
public:
    QString portText() const override { return m_port; }
    void setPortText(const QString &text) { m_port = text; }
    void setReadEnabled(bool enabled) override { m_readEnabled = enabled; }
    void setWriteEnabled(bool enabled) override { m_writeEnabled = enabled; }
    void setSettingsLocked(bool locked) override { m_locked = locked; }
    void sessionEvent(const SessionEvent &event) override
    {
        if (event.kind == SessionEvent::Kind::PortChosen)
            m_port = event.port;
        if (const auto change = sessionTexts::statusChange(event))
            m_status = change->applied(m_status);
        if (const auto caption = sessionTexts::readCaption(event))
            m_readCaption = *caption;
        if (const auto steps = sessionTexts::progress(event))
            m_progress = *steps;
    }

    QString status() const { return m_status; }
    QString readCaption() const { return m_readCaption; }
    bool readEnabled() const { return m_readEnabled; }
    bool writeEnabled() const { return m_writeEnabled; }
    bool settingsLocked() const { return m_locked; }
    QPair<int, int> progress() const { return m_progress; }

private:
    QString m_port;
    QString m_status;
    QString m_readCaption = QCoreApplication::translate("SessionTexts", "Read Config");
    bool m_readEnabled = true;
    bool m_writeEnabled = false;
    bool m_locked = false;
    QPair<int, int> m_progress{0, 0};
};

} // namespace rq817

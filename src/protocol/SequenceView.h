#pragma once

#include <QPair>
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

    // While a sequence runs the settings, the port box and Load Default are locked,
    // so that a write sends what was shown when it began and a read is not mixed with
    // edits. Unlocking gives every control back the enabled state it has of its own.
    virtual void setSettingsLocked(bool locked) = 0;

    // `done` of `total` steps of the running sequence (attempts of a read, commands
    // of a write); a total of 0 means no sequence is running.
    virtual void showProgress(int done, int total) = 0;
};

// Keeps what the sequences show, for the command-line front end and for tests.
class RecordedSequenceView : public SequenceView
{
public:
    QString portText() const override { return m_port; }
    void setPortText(const QString &text) override { m_port = text; }
    QString status() const override { return m_status; }
    void setStatus(const QString &text) override { m_status = text; }
    void setReadCaption(const QString &caption) override { m_readCaption = caption; }
    void setReadEnabled(bool enabled) override { m_readEnabled = enabled; }
    void setWriteEnabled(bool enabled) override { m_writeEnabled = enabled; }
    void setSettingsLocked(bool locked) override { m_locked = locked; }
    void showProgress(int done, int total) override { m_progress = {done, total}; }

    QString readCaption() const { return m_readCaption; }
    bool readEnabled() const { return m_readEnabled; }
    bool writeEnabled() const { return m_writeEnabled; }
    bool settingsLocked() const { return m_locked; }
    QPair<int, int> progress() const { return m_progress; }

private:
    QString m_port;
    QString m_status;
    QString m_readCaption = QStringLiteral("Read Config");
    bool m_readEnabled = true;
    bool m_writeEnabled = false;
    bool m_locked = false;
    QPair<int, int> m_progress{0, 0};
};

} // namespace rq817

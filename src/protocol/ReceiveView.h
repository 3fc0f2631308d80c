#pragma once

#include <QByteArray>
#include <QString>

namespace rq817 {

// What the tracker's replies show besides the settings: the firmware version, and
// every byte received, in order, for a record that keeps them. The window shows the
// version as plain text, so a device cannot inject markup; it keeps no bytes, the
// traffic log being the one record a user sees.
class ReceiveView
{
public:
    virtual ~ReceiveView() = default;
    virtual void appendRawLog(const QByteArray &) {}
    virtual void showVersion(const QString &text) = 0;
};

// Keeps what was shown, for the command-line front end and for tests.
class RecordedReceiveView : public ReceiveView
{
public:
    // Only the recent end is kept, so that a device that never stops talking cannot
    // fill the memory.
    static constexpr qsizetype MaxLog = 1 << 20;

    void appendRawLog(const QByteArray &bytes) override
    {
        m_log += bytes.right(MaxLog);
        if (m_log.size() > 2 * MaxLog)
            m_log.remove(0, m_log.size() - MaxLog);
    }
    void showVersion(const QString &text) override { m_version = text; }

    // The bytes received, in order: at least the last MaxLog of them.
    const QByteArray &rawLog() const { return m_log; }
    // The last version text shown; empty while no version line has come.
    const QString &version() const { return m_version; }

private:
    QByteArray m_log;
    QString m_version;
};

} // namespace rq817

#include "ReceiveSuites.h"
#include "WindowFixture.h"

#include <QLabel>

using namespace rq817;
using namespace rq817::test;

namespace {

// The window keeps no raw log: the bytes handed to it are noted here on their way,
// as a record keeps them.
class NotedView : public ReceiveView
{
public:
    explicit NotedView(ReceiveView &window)
        : m_window(window)
    {
    }
    void appendRawLog(const QByteArray &bytes) override { record.appendRawLog(bytes); }
    void showVersion(const QString &text) override { m_window.showVersion(text); }

    RecordedReceiveView record;

private:
    ReceiveView &m_window;
};

// The real window, wired as the program wires it, rules and all.
class WindowBackend : public ReplyBackend
{
public:
    WindowBackend()
        : m_view(m_fixture.open())
    {
    }

    SettingsControls &settings() override { return *m_fixture.window; }
    ReceiveView &view() override { return m_view; }
    QString versionText() const override
    {
        return m_fixture.find<QLabel>("trackerVersionLabel")->text();
    }
    QByteArray rawLog() const override { return m_view.record.rawLog(); }

private:
    WindowFixture m_fixture;
    NotedView m_view;
};

BackendKind windowBackend()
{
    return {"Window", [] {
                return std::make_unique<WindowBackend>();
            }};
}

} // namespace

RQ817_RECEIVE_SUITES(Window, windowBackend());

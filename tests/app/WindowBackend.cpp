#include "ReceiveSuites.h"
#include "WindowFixture.h"

#include <QLabel>

using namespace rq817;
using namespace rq817::test;

namespace {

// The real window, wired as the program wires it, rules and all.
class WindowBackend : public ReplyBackend
{
public:
    WindowBackend()
        : m_logBefore(m_fixture.open().rawLog().size())
    {
    }

    SettingsControls &settings() override { return *m_fixture.window; }
    ReceiveView &view() override { return *m_fixture.window; }
    QString versionText() const override
    {
        return m_fixture.find<QLabel>("trackerVersionLabel")->text();
    }
    QByteArray rawLog() const override { return m_fixture.window->rawLog().mid(m_logBefore); }

private:
    WindowFixture m_fixture;
    qsizetype m_logBefore;
};

BackendKind windowBackend()
{
    return {"Window", [] {
                return std::make_unique<WindowBackend>();
            }};
}

} // namespace

RQ817_RECEIVE_SUITES(Window, windowBackend());

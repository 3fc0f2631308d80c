#include "ReceiveSuites.h"

#include "ControlRules.h"
#include "TrackerSettings.h"

using namespace rq817;
using namespace rq817::test;

namespace {

// The plain settings record with the rules on it, as the command-line front end has it.
class RecordBackend : public ReplyBackend
{
public:
    SettingsControls &settings() override { return m_record; }
    ReceiveView &view() override { return m_view; }
    QString versionText() const override { return m_view.version(); }
    QByteArray rawLog() const override { return m_view.rawLog(); }

private:
    TrackerSettings m_record;
    ControlRules m_rules{m_record};
    RecordedReceiveView m_view;
};

BackendKind recordBackend()
{
    return {"Record", [] {
                return std::make_unique<RecordBackend>();
            }};
}

} // namespace

RQ817_RECEIVE_SUITES(Record, recordBackend());

#include "LoadDefault.h"

#include "ControlRules.h"
#include "FieldTable.h"
#include "SequenceView.h"
#include "SettingsControls.h"

namespace rq817 {
namespace {

struct Step
{
    enum Kind { Value, Disable, Status, EnableRead, EnableWrite };
    Kind kind;
    Field field = Field::Callsign;
};

// The factory table's order; the values themselves are in the settings table.
constexpr Step Steps[] = {
    {Step::Value, Field::Callsign},
    {Step::Value, Field::Ssid},
    {Step::Value, Field::DigiPath},
    {Step::Value, Field::SymbolTable},
    {Step::Value, Field::SymbolCode},
    {Step::Value, Field::PttDelay},
    {Step::Value, Field::MicE},
    {Step::Value, Field::StatusText},
    {Step::Value, Field::CommentText},
    {Step::Value, Field::DigiEnable},
    {Step::Value, Field::DigiAlias},
    {Step::Disable, Field::DigiAlias},
    {Step::Value, Field::TransMode},
    {Step::Value, Field::DelayTime},
    {Step::Value, Field::OutputMode},
    {Step::Value, Field::MapFix},
    {Step::Value, Field::MapFixLon},
    {Step::Value, Field::MapFixLat},
    {Step::Value, Field::AutoOff},
    {Step::Value, Field::LowSpeed},
    {Step::Value, Field::SlowRate},
    {Step::Value, Field::HighSpeed},
    {Step::Value, Field::FastRate},
    {Step::Value, Field::TurnSlope},
    {Step::Value, Field::TurnAngle},
    {Step::Value, Field::TurnTime},
    {Step::Value, Field::HighAltitude},
    {Step::Value, Field::VirtualGps},
    {Step::Value, Field::VirtualGpsPosition},
    {Step::Disable, Field::VirtualGpsPosition},
    {Step::Status},
    {Step::EnableRead},
    {Step::EnableWrite},
    {Step::Value, Field::Frequency},
    {Step::Value, Field::Beep},
};

void applyFactoryValue(SettingsControls &settings, Field f)
{
    const FieldRow &field = fieldRow(f);
    if (holdsState(field.kind))
        settings.setState(f, field.factoryValue.toInt());
    else
        settings.setText(f, field.factoryValue);
    if (f == Field::TransMode)
        ControlRules::applyTransModeRule(settings);
}

} // namespace

void loadDefaults(SettingsControls &settings, SequenceView *view)
{
    for (const Step &step : Steps) {
        switch (step.kind) {
        case Step::Value:
            applyFactoryValue(settings, step.field);
            break;
        case Step::Disable:
            settings.setEnabled(step.field, false);
            break;
        case Step::Status:
            if (view)
                view->setStatus(QStringLiteral("Default Load Successed"));
            break;
        case Step::EnableRead:
            if (view)
                view->setReadEnabled(true);
            break;
        case Step::EnableWrite:
            if (view)
                view->setWriteEnabled(true);
            break;
        }
    }
}

} // namespace rq817

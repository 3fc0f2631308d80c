#include "FieldDomain.h"
#include "FieldTable.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace rq817;

// The tooltips: a row's own words where it has them, otherwise what its kind of
// control takes.
TEST(FieldDomain, tooltipsSayTheValuesAFieldTakes)
{
    const std::pair<Field, const char *> rows[] = {
        {Field::Callsign, "3 to 6 letters and digits, such as NOCALL"},
        {Field::DelayTime, "Four digits: 0000 to 9999 seconds"},
        {Field::Frequency, "MHz, in the form xxx.xxxx, such as 144.6400"},
        {Field::VirtualGpsPosition,
         "Up to 27 characters: a position in APRS form, such as !3035.00N/11417.00ErPHG1010"},
        {Field::Ctcss, "Not sent to the tracker"},
        {Field::SymbolCode, "One character"},
        {Field::StatusText, "Up to 40 characters"},
        {Field::LowSpeed, "A whole number from 0 to 999"},
        {Field::Ssid, "A whole number from 0 to 15"},
        {Field::MapFixLat, "A whole number from -45 to 45"},
        {Field::DigiPath, "One of the list's items"},
        {Field::TransMode, "One of the list's items"},
        {Field::Beep, "On or off"},
        {Field::OutputMode, "One of KISS Out, Waypoint Out, UI Out"},
    };
    for (const auto &[field, text] : rows)
        EXPECT_EQ(allowedValues(field), QString::fromLatin1(text)) << fieldRow(field).name;
}

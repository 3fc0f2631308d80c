/*
 * Checks how a single line of the tracker's reply changes the settings, the enabled states and the
 * version text. Each table entry gives a line, the properties set up before it and the properties
 * expected after it; the test's parameter pairs such an entry with a backend kind. The test sets
 * up the backend, takes a snapshot, writes the expected changes into that copy, feeds the line to
 * the receive handler and compares. A property that an entry doesn't expect to change must
 * therefore keep its value, which is what gives the "changes nothing" cases their force.
 */
#include "ReceiveSuites.h"

using namespace rq817;
using namespace rq817::test;

namespace {

// Everything the virtual-GPS rule switches, as it leaves them for Virtual GPS on.
std::vector<Prop> virtualGpsOnLook(std::vector<Prop> props)
{
    // Appended behind the caller's properties, because they are applied in order: whatever setting
    // the virtual GPS box or the trans mode has switched by then is overridden, and the look is
    // complete whichever properties came first.
    for (Field f : {Field::SymbolCode, Field::StatusText, Field::TransMode, Field::MicE,
                    Field::AutoOff, Field::SymbolTable})
        props.push_back(enabledIs(f, false));
    // The position box goes the opposite way to the six fields above: it is enabled just when they
    // are not.
    props.push_back(enabledIs(Field::VirtualGpsPosition, true));
    // Enabled whatever the trans mode is. The case that switches virtual GPS on starts from Smart
    // with this field disabled and still expects it enabled.
    props.push_back(enabledIs(Field::DelayTime, true));
    return props;
}

// The counterpart for Virtual GPS off. The delay time has no fixed state here, so the caller
// passes it: with virtual GPS off it follows the trans mode. The cases expect it disabled for
// Smart and enabled for Auto. A case that changes the trans mode must change this argument with
// it.
std::vector<Prop> virtualGpsOffLook(std::vector<Prop> props, bool delayTimeEnabled)
{
    for (Field f : {Field::SymbolCode, Field::StatusText, Field::TransMode, Field::MicE,
                    Field::AutoOff, Field::SymbolTable})
        props.push_back(enabledIs(f, true));
    props.push_back(enabledIs(Field::VirtualGpsPosition, false));
    props.push_back(enabledIs(Field::DelayTime, delayTimeEnabled));
    return props;
}

// The smart-beaconing fields in the state a pick of the trans mode would reverse.
std::vector<Prop> smartFieldsEnabled(bool enabled)
{
    std::vector<Prop> props;
    // These properties go into the starting state of the trans-mode cases and not into what they
    // expect, so the comparison demands that they stay as they were. Codes 4 (Smart) starts with
    // them disabled and codes 1 and 3 (Manual, Manual+Auto) with them enabled. If the decoder
    // handled the new text like a pick, they would flip and the case would fail.
    for (Field f : {Field::LowSpeed, Field::SlowRate, Field::HighSpeed, Field::FastRate,
                    Field::TurnSlope, Field::TurnAngle, Field::TurnTime})
        props.push_back(enabledIs(f, enabled));
    return props;
}

std::vector<Prop> plus(std::vector<Prop> a, const std::vector<Prop> &b)
{
    // The second list goes last, so where both name the same property, its value is the one that
    // remains.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An entry holds the test name, the line without its line end, the starting properties and the
// expected ones. A starting value should differ from the expected one, or a decoder that does
// nothing would pass: "03 3" starts from state 0 and expects 2. For a line that must change
// nothing, start from a value that a wrong decode would alter. Names become part of the test
// names, so they must be unique and use letters, digits and underscores. Bytes such as NUL go in
// through bytes(), since a string literal would end at the first one.
std::vector<DecodeCase> cases()
{
    using F = Field;
    // Numbers to check by hand: the SSID is the seventh value byte less 48, so "?" (63) gives 15
    // and 0xFF gives 207. A map-fix offset is its byte less 80, longitude first: "P" gives 0, "}"
    // 45 and "#" -45. Only a longitude of -47, from "!" (33), turns into -16, even when it was
    // already shown. A smart-beaconing pair is 100 times the first byte plus the second: 2, 40
    // gives 240 and 255, 255 gives 25755. The pairs 10, 10 and 13, 13 show that line-end bytes
    // count as values there.
    return {
        // Line 00: the version, and the functions the firmware lacks.
        {"Version_A_T_greys_DigiEnable",
         "00 A123T",
         {stateIs(F::DigiEnable, 1), enabledIs(F::DigiEnable, true), enabledIs(F::AutoOff, false)},
         {versionIs("A123T"), stateIs(F::DigiEnable, 2), enabledIs(F::DigiEnable, false),
          enabledIs(F::DigiAlias, false), enabledIs(F::AutoOff, true)}},
        {"Version_A_4_greys_AutoOff",
         "00 A1234 V2",
         {stateIs(F::AutoOff, 1), enabledIs(F::AutoOff, true), enabledIs(F::DigiEnable, false)},
         {versionIs("A1234 V2"), stateIs(F::AutoOff, 2), enabledIs(F::AutoOff, false),
          enabledIs(F::DigiEnable, true)}},
        {"Version_not_A_changes_no_enabled_state",
         "00 B123T",
         {enabledIs(F::DigiEnable, false), enabledIs(F::AutoOff, false)},
         {versionIs("B123T")}},
        {"Version_without_position_8_changes_no_enabled_state",
         "00 A12",
         {enabledIs(F::DigiEnable, false), enabledIs(F::AutoOff, false)},
         {versionIs("A12")}},
        {"Version_empty", "00", {versionIs("RQ817 Ver")}, {versionIs("")}},
        {"Version_longer_than_255_is_cut",
         "00 " + QByteArray(300, 'v'),
         {},
         {versionIs(QByteArray(255, 'v'))}},

        // Line 01: callsign and SSID.
        {"Callsign_and_Ssid",
         "01 NOCALL0",
         {},
         {textIs(F::Callsign, "NOCALL"), textIs(F::Ssid, "0")}},
        {"Callsign_filling_blanks_trimmed_Ssid_15",
         "01 NOC   ?",
         {},
         {textIs(F::Callsign, "NOC"), textIs(F::Ssid, "15")}},
        {"Callsign_line_ending_early_leaves_Ssid",
         "01 NOC",
         {textIs(F::Ssid, "9")},
         {textIs(F::Callsign, "NOC")}},
        {"Ssid_out_of_domain_shown_as_it_comes",
         "01 AB1CDEA",
         {},
         {textIs(F::Callsign, "AB1CDE"), textIs(F::Ssid, "17")}},
        {"Ssid_from_byte_above_127",
         "01 NOCALL" + bytes({0xFF}),
         {},
         {textIs(F::Callsign, "NOCALL"), textIs(F::Ssid, "207")}},

        // Lines 02 to 07: code characters.
        {"PttDelay_code_4", "02 4", {textIs(F::PttDelay, "60ms")}, {textIs(F::PttDelay, "300ms")}},
        {"PttDelay_code_8_changes_nothing", "02 8", {textIs(F::PttDelay, "60ms")}, {}},
        {"PttDelay_code_0_changes_nothing", "02 0", {textIs(F::PttDelay, "60ms")}, {}},
        {"OutputMode_UI_Out", "03 3", {stateIs(F::OutputMode, 0)}, {stateIs(F::OutputMode, 2)}},
        {"OutputMode_KISS_Out", "03 1", {stateIs(F::OutputMode, 2)}, {stateIs(F::OutputMode, 0)}},
        {"OutputMode_code_4_changes_nothing", "03 4", {stateIs(F::OutputMode, 1)}, {}},
        {"MicE_on", "04 1", {stateIs(F::MicE, 0)}, {stateIs(F::MicE, 1)}},
        {"MicE_off", "04 0", {stateIs(F::MicE, 1)}, {stateIs(F::MicE, 0)}},
        {"MicE_other_code_changes_nothing", "04 2", {stateIs(F::MicE, 1)}, {}},
        {"MicE_missing_code_changes_nothing", "04", {stateIs(F::MicE, 1)}, {}},
        {"DigiPath_code_6", "05 6", {textIs(F::DigiPath, "Non")}, {textIs(F::DigiPath, "WIDE2-1")}},
        {"DigiPath_code_0", "05 0", {textIs(F::DigiPath, "WIDE1-1")}, {textIs(F::DigiPath, "Non")}},
        {"DigiPath_code_7_changes_nothing", "05 7", {textIs(F::DigiPath, "WIDE1-1")}, {}},
        {"Symbol_primary_table",
         "06 >/",
         {textIs(F::SymbolTable, "\\"), textIs(F::SymbolCode, "a")},
         {textIs(F::SymbolTable, "/"), textIs(F::SymbolCode, ">")}},
        {"Symbol_alternate_table",
         "06 O\\",
         {textIs(F::SymbolTable, "/"), textIs(F::SymbolCode, "a")},
         {textIs(F::SymbolTable, "\\"), textIs(F::SymbolCode, "O")}},
        {"Symbol_other_table_changes_neither",
         "06 >x",
         {textIs(F::SymbolTable, "\\"), textIs(F::SymbolCode, "a")},
         {}},
        {"Symbol_without_table_changes_neither",
         "06 >",
         {textIs(F::SymbolTable, "\\"), textIs(F::SymbolCode, "a")},
         {}},
        // Setting the trans mode is no pick: the smart-beaconing fields keep their state.
        {"TransMode_Smart_disables_DelayTime",
         "07 4",
         plus({textIs(F::TransMode, "Manual"), enabledIs(F::DelayTime, true)},
              smartFieldsEnabled(false)),
         {textIs(F::TransMode, "Smart"), enabledIs(F::DelayTime, false)}},
        {"TransMode_Smart_Manual_disables_DelayTime",
         "07 5",
         {textIs(F::TransMode, "Manual"), enabledIs(F::DelayTime, true)},
         {textIs(F::TransMode, "Smart+Manual"), enabledIs(F::DelayTime, false)}},
        {"TransMode_Manual_enables_DelayTime",
         "07 1",
         plus({textIs(F::TransMode, "Smart"), enabledIs(F::DelayTime, false)},
              smartFieldsEnabled(true)),
         {textIs(F::TransMode, "Manual"), enabledIs(F::DelayTime, true)}},
        {"TransMode_Manual_Auto_enables_DelayTime",
         "07 3",
         plus({textIs(F::TransMode, "Smart"), enabledIs(F::DelayTime, false)},
              smartFieldsEnabled(true)),
         {textIs(F::TransMode, "Manual+Auto"), enabledIs(F::DelayTime, true)}},
        {"TransMode_code_6_changes_nothing",
         "07 6",
         {textIs(F::TransMode, "Auto"), enabledIs(F::DelayTime, false)},
         {}},

        // Lines 08 to 10: texts to the end of the line.
        {"DelayTime", "08 0030", {}, {textIs(F::DelayTime, "0030")}},
        {"DelayTime_trimmed", "08 12 ", {}, {textIs(F::DelayTime, "12")}},
        {"StatusText", "09 AB", {}, {textIs(F::StatusText, "AB")}},
        {"StatusText_emptied_by_line_without_value",
         "09",
         {textIs(F::StatusText, "RQ817")},
         {textIs(F::StatusText, "")}},
        {"StatusText_bytes_are_Latin1_and_NUL_ends_nothing",
         "09 " + bytes({0xE9, 0x00, 'z', 0xFF}),
         {},
         {textIs(F::StatusText, bytes({0xE9, 0x00, 'z', 0xFF}))}},
        {"CommentText", "10 144.640MHz", {}, {textIs(F::CommentText, "144.640MHz")}},

        // Line 12: digipeater and alias.
        {"DigiEnable_on_with_both_aliases",
         "12 13",
         {stateIs(F::DigiEnable, 0), enabledIs(F::DigiAlias, false), textIs(F::DigiAlias, "WIDE1")},
         {stateIs(F::DigiEnable, 1), enabledIs(F::DigiAlias, true),
          textIs(F::DigiAlias, "WIDE1+WIDE2")}},
        {"DigiEnable_off_with_alias_Non_though_no_item",
         "12 00",
         {stateIs(F::DigiEnable, 1), textIs(F::DigiAlias, "WIDE1")},
         {stateIs(F::DigiEnable, 0), enabledIs(F::DigiAlias, false), textIs(F::DigiAlias, "Non")}},
        {"DigiEnable_other_codes_change_nothing",
         "12 x9",
         {stateIs(F::DigiEnable, 1), textIs(F::DigiAlias, "WIDE2")},
         {}},
        {"DigiEnable_without_alias_code_leaves_alias",
         "12 1",
         {stateIs(F::DigiEnable, 0), enabledIs(F::DigiAlias, false), textIs(F::DigiAlias, "WIDE2")},
         {stateIs(F::DigiEnable, 1), enabledIs(F::DigiAlias, true)}},
        // A greyed box set from line 12 is unchecked or checked again, but stays disabled.
        {"DigiEnable_greyed_set_again_stays_disabled",
         "12 12",
         {stateIs(F::DigiEnable, 2), enabledIs(F::DigiEnable, false)},
         {stateIs(F::DigiEnable, 1), enabledIs(F::DigiAlias, true), textIs(F::DigiAlias, "WIDE2")}},

        // Line 13: auto off.
        {"AutoOff_on", "13 1", {stateIs(F::AutoOff, 0)}, {stateIs(F::AutoOff, 1)}},
        {"AutoOff_off", "13 0", {stateIs(F::AutoOff, 1)}, {stateIs(F::AutoOff, 0)}},
        {"AutoOff_other_code_changes_nothing", "13 2", {stateIs(F::AutoOff, 1)}, {}},

        // Line 14: map fix and its offsets.
        {"MapFix_on_offsets_zero",
         "14 1PP",
         {stateIs(F::MapFix, 0), textIs(F::MapFixLon, "5"), textIs(F::MapFixLat, "5")},
         {stateIs(F::MapFix, 1), textIs(F::MapFixLon, "0"), textIs(F::MapFixLat, "0")}},
        {"MapFix_exclamation_mark_is_minus_16",
         "14 0!}",
         {stateIs(F::MapFix, 1)},
         {stateIs(F::MapFix, 0), textIs(F::MapFixLon, "-16"), textIs(F::MapFixLat, "45")}},
        {"MapFix_plain_minus_16_and_minus_45",
         "14 0#@",
         {stateIs(F::MapFix, 1)},
         {stateIs(F::MapFix, 0), textIs(F::MapFixLon, "-45"), textIs(F::MapFixLat, "-16")}},
        {"MapFix_offsets_out_of_domain_shown_as_they_come",
         "14 1" + bytes({0xFF, 0x00}),
         {},
         {stateIs(F::MapFix, 1), textIs(F::MapFixLon, "175"), textIs(F::MapFixLat, "-80")}},
        {"MapFix_other_code_leaves_box_but_sets_offsets",
         "14 2PQ",
         {stateIs(F::MapFix, 1)},
         {textIs(F::MapFixLon, "0"), textIs(F::MapFixLat, "1")}},
        {"MapFix_latitude_not_arrived",
         "14 1P",
         {textIs(F::MapFixLat, "7")},
         {stateIs(F::MapFix, 1), textIs(F::MapFixLon, "0")}},
        {"MapFix_minus_47_already_shown_becomes_minus_16",
         "14 1",
         {textIs(F::MapFixLon, "-47"), textIs(F::MapFixLat, "-46")},
         {stateIs(F::MapFix, 1), textIs(F::MapFixLon, "-16")}},

        // Line 15: virtual GPS.
        {"VirtualGps_off_disables_position", "15 0" + PositionText,
         virtualGpsOnLook({stateIs(F::VirtualGps, 1), textIs(F::TransMode, "Smart")}),
         virtualGpsOffLook({stateIs(F::VirtualGps, 0), textIs(F::VirtualGpsPosition, PositionText)},
                           false)},
        {"VirtualGps_on_enables_position", "15 1" + PositionText,
         virtualGpsOffLook({stateIs(F::VirtualGps, 0), textIs(F::TransMode, "Smart")}, false),
         virtualGpsOnLook(
             {stateIs(F::VirtualGps, 1), textIs(F::VirtualGpsPosition, PositionText)})},
        {"VirtualGps_off_already_still_disables_position",
         "15 0" + PositionText,
         {stateIs(F::VirtualGps, 0), enabledIs(F::VirtualGpsPosition, true)},
         {textIs(F::VirtualGpsPosition, PositionText), enabledIs(F::VirtualGpsPosition, false)}},
        {"VirtualGps_other_code_is_off", "15 x" + PositionText,
         virtualGpsOnLook({stateIs(F::VirtualGps, 1), textIs(F::TransMode, "Auto")}),
         virtualGpsOffLook({stateIs(F::VirtualGps, 0), textIs(F::VirtualGpsPosition, PositionText)},
                           true)},
        {"VirtualGps_line_without_value_is_off_and_empties_position",
         "15",
         {stateIs(F::VirtualGps, 0), textIs(F::VirtualGpsPosition, "x"),
          enabledIs(F::VirtualGpsPosition, true)},
         {textIs(F::VirtualGpsPosition, ""), enabledIs(F::VirtualGpsPosition, false)}},
        {"VirtualGps_position_cut_at_27",
         "15 0" + PositionText + "XYZ",
         {stateIs(F::VirtualGps, 0)},
         {textIs(F::VirtualGpsPosition, PositionText), enabledIs(F::VirtualGpsPosition, false)}},

        // Line 16: frequency, eight characters.
        {"Frequency", "16 144.6400", {}, {textIs(F::Frequency, "144.6400")}},
        {"Frequency_cut_at_8", "16 144.64001234", {}, {textIs(F::Frequency, "144.6400")}},
        {"Frequency_line_ending_early", "16 144.", {}, {textIs(F::Frequency, "144.")}},

        // Lines 17, 19, 20: on unless "0", even before the code arrives.
        {"Beep_any_code_but_0_is_on", "17 x", {stateIs(F::Beep, 0)}, {stateIs(F::Beep, 1)}},
        {"Beep_without_code_is_on", "17", {stateIs(F::Beep, 0)}, {stateIs(F::Beep, 1)}},
        {"Beep_off", "17 0", {stateIs(F::Beep, 1)}, {stateIs(F::Beep, 0)}},
        {"HighAltitude_off", "19 0", {stateIs(F::HighAltitude, 1)}, {stateIs(F::HighAltitude, 0)}},
        {"HighAltitude_without_code_is_on",
         "19",
         {stateIs(F::HighAltitude, 0)},
         {stateIs(F::HighAltitude, 1)}},
        {"WaitRxFree_off", "20 0", {stateIs(F::WaitRxFree, 1)}, {stateIs(F::WaitRxFree, 0)}},
        {"WaitRxFree_any_code_but_0_is_on",
         "20 Z",
         {stateIs(F::WaitRxFree, 0)},
         {stateIs(F::WaitRxFree, 1)}},

        // Line 18: byte pairs.
        {"SmartBeaconing_pairs",
         "18 " + bytes({0, 5, 0, 30, 0, 60, 1, 0, 2, 40, 0, 28, 0, 30}),
         {},
         {textIs(F::LowSpeed, "5"), textIs(F::SlowRate, "30"), textIs(F::HighSpeed, "60"),
          textIs(F::FastRate, "100"), textIs(F::TurnSlope, "240"), textIs(F::TurnAngle, "28"),
          textIs(F::TurnTime, "30")}},
        {"SmartBeaconing_values_out_of_domain_shown_as_they_come",
         "18 " + bytes({9, 99, 255, 255, 0, 0, 0, 100, 10, 10, 13, 13, 0, 1}),
         {},
         {textIs(F::LowSpeed, "999"), textIs(F::SlowRate, "25755"), textIs(F::HighSpeed, "0"),
          textIs(F::FastRate, "100"), textIs(F::TurnSlope, "1010"), textIs(F::TurnAngle, "1313"),
          textIs(F::TurnTime, "1")}},

        // Lines that are no settings line.
        {"Line_11_is_no_line", "11 1", {}, {}},
        {"Line_21_is_no_line", "21 1", {}, {}},
        {"Line_of_one_character", "1", {}, {}},
        {"Number_not_at_the_start", " 09 AB", {}, {}},
        {"Number_with_a_letter", "0A 1", {}, {}},
    };
}

} // namespace

namespace rq817::test {

::testing::internal::ParamGenerator<DecodeCase> decodeCases()
{
    // ValuesIn copies the container, so the temporary table may go once the generator exists.
    return ::testing::ValuesIn(cases());
}

// Only the case gives the name; the backend kind is left out. Two kinds within one instantiation
// would produce the same name twice, which GoogleTest refuses, so each kind needs an instantiation
// of its own.
std::string
decodeCaseName(const ::testing::TestParamInfo<std::tuple<BackendKind, DecodeCase>> &info)
{
    return std::get<1>(info.param).name;
}

} // namespace rq817::test

// The line arrives as the tracker sends it, ended by CR LF, and the decoder sees it
// after every byte; what stays is what the complete line gives, and nothing else
// changes but what its rules change.
TEST_P(ReplyDecodingTest, lineSetsItsFieldsAndNothingElse)
{
    const auto &[kind, c] = GetParam();
    // A new backend and handler for each case, so no buffered bytes or settings carry over from
    // another one.
    Receiver receiver(kind);
    // Goes through the backend's setters, so the control rules answer each property in turn. That
    // is why entries put a state or text first and the enabled states that must hold after it.
    for (const Prop &p : c.given)
        apply(p, receiver.backend());
    // Taken after the setup and before the line arrives. It holds what the rules made of the
    // starting properties as well as the properties themselves, and it is the reference for
    // everything the case leaves unnamed. Taken after the receive, it would hide unexpected
    // changes.
    Snapshot expected = receiver.snapshot();
    // This overload changes the copy alone and runs no rules, so side effects have to be spelled
    // out in the entry. "00 A123T", for example, lists the disabled alias along with the greyed
    // digipeater box.
    for (const Prop &p : c.expected)
        apply(p, expected);

    // The line end is added here for every entry, so short lines also prove that it isn't taken
    // for a value: "16 144." must leave "144." and "15" must leave an empty position. Unfinished
    // lines take effect on the way: "17" alone checks the beep box, and the "0" that follows has
    // to clear it again.
    receiver.receive(c.line + "\r\n");

    // Comparing the text with an empty string, instead of testing the snapshots for equality,
    // makes a failure list each property that differs with both of its values.
    EXPECT_EQ(differences(expected, receiver.snapshot()), "");
}

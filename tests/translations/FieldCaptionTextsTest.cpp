// A message that names a field names it by the caption the window shows, in the
// reader's language; in English every such message reads as it always has.
#include "AprsAdvice.h"
#include "FieldAssignments.h"
#include "FieldDomain.h"
#include "FieldTable.h"
#include "Language.h"
#include "TrackerSettings.h"
#include "WriteChecks.h"

#include <functional>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

// The factory values go in first and the change second; the other way round they would overwrite
// what the case has set.
TrackerSettings factorySettings(const std::function<void(TrackerSettings &)> &change)
{
    TrackerSettings settings;
    putFactoryValues(settings);
    change(settings);
    return settings;
}

// Gives the first advice on this field and passes over advice on others, so a change that sets off
// more than one piece of advice can still be compared. No advice on the field gives a null string.
QString adviceOn(Field field, const std::function<void(TrackerSettings &)> &change)
{
    const TrackerSettings settings = factorySettings(change);
    for (const Advice &advice : adviceFor(settings)) {
        if (advice.field == field)
            return advice.text;
    }
    return {};
}

// Unlike adviceOn it takes no field: the message of the failure is compared whole, and settings
// that pass give a null string.
QString writeCheck(const std::function<void(TrackerSettings &)> &change)
{
    const auto failure = checkForWrite(factorySettings(change));
    return failure ? failure->message : QString();
}

// Applies assignments of the form "Name=value" to factory settings. A refusal returns its reason
// in place of the notes, so an assignment that is turned down shows its cause in the failed
// comparison.
QString assignmentNotes(const QStringList &assignments)
{
    TrackerSettings settings = factorySettings([](TrackerSettings &) {});
    const auto result = applyAssignments(settings, assignments);
    const auto *notes = std::get_if<AssignmentNotes>(&result);
    if (!notes)
        return std::get<AssignmentRefusal>(result).why;
    // The notes are joined in the order they come, so the expected texts fix that order too, with
    // one line break between two notes.
    return notes->notes.join(QLatin1Char('\n'));
}

// Only the English wording is written out in full. For the other languages the test asks just that
// the captions occur in the text, so a translator may reword a sentence without a change here.
struct CaptionCase
{
    const char *what;
    std::function<QString()> text;
    QString english;
    // A field without a caption, such as VirtualGpsPosition, appears in a message under its file
    // name and is not listed. The greyed-out case therefore lists the two boxes that its reasons
    // name.
    std::vector<Field> named; // the fields whose captions the text holds
};

// The values sit just outside what is allowed where there is a limit to cross: the SSID 16 is one
// above 15. As the table is filled before main, the texts are again functions to be called later.
const CaptionCase captionCases[] = {
    {"a smart-beaconing value's write check",
     [] { return writeCheck([](TrackerSettings &s) { s.setText(Field::FastRate, "x"); }); },
     QStringLiteral("Write Error , Fast rate Value Must be 0-999 ."),
     {Field::FastRate}},
    {"the SSID's write check",
     [] { return writeCheck([](TrackerSettings &s) { s.setText(Field::Ssid, "16"); }); },
     QStringLiteral("Write Error , SSID Value Must be 0-15 ."),
     {Field::Ssid}},
    {"the fast rate's advice",
     [] {
         // The rate of 30 lies under the 60 that the advice names, and the mode is set along with
         // it.
         return adviceOn(Field::FastRate, [](TrackerSettings &s) {
             s.setText(Field::TransMode, "Smart");
             s.setText(Field::FastRate, "30");
         });
     },
     QStringLiteral("Fast rate 30 is under 60: if the tracker counts seconds, it beacons more "
                    "than once a minute at speed, which crowds the channel."),
     {Field::FastRate}},
    {"the digi path's hops",
     [] {
         // WIDE1-1 asks for one hop and WIDE2-2 for two, which makes the 3 hops of the text.
         return adviceOn(Field::DigiPath,
                         [](TrackerSettings &s) { s.pick(Field::DigiPath, "WIDE1-1 WIDE2-2"); });
     },
     QStringLiteral("Digi Path WIDE1-1 WIDE2-2 takes 3 hops: use that only where the area needs "
                    "it; WIDE1-1 WIDE2-1 suits most mobiles."),
     {Field::DigiPath}},
    {"a greyed-out field's reason",
     [] {
         // The notes do not follow the order of the assignments: the locator is assigned first,
         // yet its note comes second, and under the name VirtualGpsPosition.
         return assignmentNotes({"Locator=JO62", "DigiAlias=WIDE2"});
     },
     QStringLiteral("DigiAlias is greyed out in the window: Digi Enable is unchecked.\n"
                    "VirtualGpsPosition is greyed out in the window: Virtual GPS is unchecked, "
                    "and the tracker gets the position only while it is checked."),
     {Field::VirtualGps, Field::DigiEnable}},
    {"the fixed position's symbol",
     [] {
         // The position is given with the symbol /r, its table between latitude and longitude and
         // its code after the E. The later Symbol=/> replaces it there as well, which the first
         // note reports.
         return assignmentNotes({"VirtualGpsPosition=!3035.00N/11417.00ErPHG1010", "Symbol=/>"});
     },
     QStringLiteral("The fixed position (Virtual GPS) has the symbol /> car too.\n"
                    "VirtualGpsPosition is greyed out in the window: Virtual GPS is unchecked, "
                    "and the tracker gets the position only while it is checked."),
     {Field::VirtualGps}},
};

class FieldCaptionTexts : public ::testing::Test
{
protected:
    // The loop over the languages ends in the last translated one, so English has to be put back
    // for the tests that follow.
    void TearDown() override { installLanguage(SourceLanguage); }
};

TEST_F(FieldCaptionTexts, NameTheFieldByItsCaptionInTheReadersLanguage)
{
    for (const CaptionCase &c : captionCases) {
        // English is installed at the start of each round, because the round before has left the
        // last translated language in place.
        ASSERT_TRUE(installLanguage(SourceLanguage));
        EXPECT_EQ(c.text(), c.english) << c.what;
        // The languages come from the program's own list, so a newly added one is tested without a
        // change here.
        for (const QString &language : translatedLanguages()) {
            ASSERT_TRUE(installLanguage(language));
            const QString said = c.text();
            for (const Field f : c.named) {
                // The caption is looked up while the same language is installed as for the
                // message. The search is for the exact characters, so a caption that is inflected
                // or written in another case within the sentence fails.
                const QString caption = fieldCaption(f);
                EXPECT_TRUE(said.contains(caption))
                    << c.what << " in " << language.toStdString() << " lacks \""
                    << caption.toStdString() << "\": " << said.toStdString();
            }
        }
    }
}

// The lookup itself: the caption as the window shows it, and the file's name of a field
// without one.
TEST_F(FieldCaptionTexts, ACaptionIsTheWindowsInTheLanguageSpoken)
{
    // These lines need English, which holds at the start of the program and after each fixture's
    // TearDown.
    EXPECT_EQ(fieldCaption(Field::FastRate), QStringLiteral("Fast rate"));
    EXPECT_EQ(fieldCaption(Field::VirtualGpsPosition), QStringLiteral("VirtualGpsPosition"));
    // " Enable" beside the Beep frame's box stands alone as "Enable".
    EXPECT_EQ(fieldCaption(Field::Beep), QStringLiteral("Enable"));
    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    EXPECT_EQ(fieldCaption(Field::Callsign), QStringLiteral("Rufzeichen"));
    // The expected caption is fetched from the translation under the context "FieldTable", not
    // written out, so the German wording can change without touching this test.
    EXPECT_EQ(fieldCaption(Field::DigiPath),
              QCoreApplication::translate("FieldTable", "Digi Path"));
}

// The tooltips' value hints: translatable, their numbers from the box's length and its
// factory value, and in English as they always read.
TEST_F(FieldCaptionTexts, ValueHintsReadAsBeforeInEnglish)
{
    // The lengths can be counted in the samples: NOCALL has 6 letters, and
    // !3035.00N/11417.00ErPHG1010 has exactly the 27 characters its hint allows.
    const struct
    {
        Field field;
        const char *english;
    } hints[] = {
        {Field::Callsign, "3 to 6 letters and digits, such as NOCALL"},
        {Field::DelayTime, "Four digits: 0000 to 9999 seconds"},
        {Field::VirtualGpsPosition,
         "Up to 27 characters: a position in APRS form, such as !3035.00N/11417.00ErPHG1010"},
        {Field::Frequency, "MHz, in the form xxx.xxxx, such as 144.6400"},
        {Field::Ctcss, "Not sent to the tracker"},
        {Field::CommentText, "Up to 40 characters"},
        {Field::SymbolCode, "One character"},
    };
    // The rows carry no name of their own, so the expected hint also serves to tell which one
    // failed.
    for (const auto &h : hints)
        EXPECT_EQ(allowedValues(h.field), QLatin1String(h.english)) << h.english;
}

} // namespace

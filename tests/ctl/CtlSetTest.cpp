// rq817ctl set, write --set and show's APRS lines, run as a script runs them: the
// file on disk before and after, the bytes the tracker emulator received, and show's
// decoded position beside direwolf's decode_aprs.
#include "ConfigFile.h"
#include "CtlFixture.h"
#include "ExitStatus.h"
#include "FieldDomain.h"
#include "LoadDefault.h"
#include "PluralForms.h"
#include "QtPrinters.h"
#include "TempSettings.h"
#include "TrackerEmulator.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace rq817;
namespace rq817::sim {
}
using namespace rq817::test;
using namespace rq817::sim;

namespace {

// Compares files raw, so a mere change of layout shows up too. A file that cannot be opened gives
// an empty array, the same as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// googletest builds a new fixture for each test, so every test has its own folder and emulator,
// and names such as s.json can be used again without clashing.
class CtlSet : public CtlFixture
{
protected:
    // When the file does not parse, opened() records a failure and returns a default ConfigFile,
    // so the caller's comparisons still run, on default settings.
    static TrackerSettings openedSettings(const QString &file) { return opened(file).settings; }
};

using CtlSetTracker = CtlSet;

} // namespace

// Each case runs set without -o, then reads the same file back through the parser and looks at one
// field.
TEST_F(CtlSet, ChangesTheFileInPlaceWithEachShortcut)
{
    // Only the one named field is checked, even where the changes touch others.
    struct Case
    {
        QStringList changes;
        Field field;
        const char *value;
    };
    // Degrees become degrees and minutes: 33.86 S is 33 and 0.86 * 60 = 51.60, so 3351.60S. A
    // locator stands for the centre of its square: OM70 starts at 30 N, 114 E and measures 1 by 2
    // degrees, which gives 3030.00N and 11500.00E. The new position keeps the r and PHG1010 of the
    // factory value, unless a Symbol in the same command replaces the r, as /O does.
    const Case cases[] = {
        {{"Position=52 31.25N, 13 22.50E"},
         Field::VirtualGpsPosition,
         "!5231.25N/01322.50ErPHG1010"},
        {{"Position=-33.86,151.21"}, Field::VirtualGpsPosition, "!3351.60S/15112.60ErPHG1010"},
        {{"Locator=JO62qm"}, Field::VirtualGpsPosition, "!5231.25N/01322.50ErPHG1010"},
        {{"Symbol=car"}, Field::SymbolCode, ">"},
        {{"Symbol=\\k"}, Field::SymbolTable, "\\"},
        {{"Symbol=/O", "Locator=OM70"}, Field::VirtualGpsPosition, "!3030.00N/11500.00EOPHG1010"},
        {{"callsign=ab1cd"}, Field::Callsign, "AB1CD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.changes.join(' ').toStdString());
        // Written anew for each case, so no change carries over into the next one.
        const QString file = settingsFile(QStringLiteral("s.json"));
        // Each change is one argument and no shell comes between, so the spaces and the backslash
        // in the values need no quoting.
        const Ended run = ctl(QStringList{"set", file} + c.changes);
        ASSERT_EQ(run.status, code(ExitStatus::Success)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(openedSettings(file).text(c.field), QString::fromUtf8(c.value));
    }
}

// Two changes in one command must both arrive in the file named by -o, while the input keeps its
// bytes.
TEST_F(CtlSet, WithOutputLeavesTheFileAndWritesAnother)
{
    const QString file = settingsFile(QStringLiteral("club.json"));
    const QByteArray before = bytesOf(file);
    const QString out = path(QStringLiteral("mine.json"));
    const Ended run = ctl({"set", file, "Callsign=AB1CD", "Ssid=7", "-o", out});
    ASSERT_EQ(run.status, code(ExitStatus::Success)) << run.err.toStdString();
    EXPECT_EQ(bytesOf(file), before);
    const TrackerSettings mine = openedSettings(out);
    EXPECT_EQ(mine.text(Field::Callsign), QStringLiteral("AB1CD"));
    EXPECT_EQ(mine.text(Field::Ssid), QStringLiteral("7"));
}

// A change refused, or a name that is no field, leaves the file byte for byte as it
// was and writes no other.
TEST_F(CtlSet, ARefusedChangeLeavesTheFileAsItWas)
{
    struct Case
    {
        // May hold a good change before a bad one: the good Callsign before Colour must not reach
        // the file either.
        QStringList changes;
        ExitStatus status;
        // A fragment looked for anywhere in the error output, character for character, so spelling
        // and spaces count.
        const char *says;
    };
    // A change that is not NAME=VALUE, or that names an unknown field, is a usage error. A known
    // field with a value that cannot be taken is a failed check.
    const Case cases[] = {
        {{"Callsign=AB1CD", "Colour=red"},
         ExitStatus::Usage,
         "Colour is no field of a settings file: the fields are Callsign, "},
        {{"Callsign"}, ExitStatus::Usage, "Callsign is no change: give NAME=VALUE"},
        {{"Callsign=AB"},
         ExitStatus::CheckFailed,
         "Callsign \"AB\" fails the write's check: Callsigh must be more than three character. "},
        {{"Beep=maybe"}, ExitStatus::CheckFailed, "Beep \"maybe\" is no state of a check box"},
        {{"DigiPath=WIDE3-3"}, ExitStatus::CheckFailed, "DigiPath \"WIDE3-3\" is no item"},
        {{"Position=30 35.00, 114 17.00"},
         ExitStatus::CheckFailed,
         "Position \"30 35.00, 114 17.00\" is no position. The latitude '30 35.00' gives "
         "minutes but no hemisphere"},
        {{"Locator=JO6"},
         ExitStatus::CheckFailed,
         "is no position. A locator has 4, 6 or 8 characters"},
        {{"Symbol=boat"}, ExitStatus::CheckFailed, "matches 2 symbols"},
        {{"Ssid=16"},
         ExitStatus::CheckFailed,
         "Ssid \"16\" fails the write's check: Write Error , SSID Value Must be 0-15 . "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.changes.join(' ').toStdString());
        const QString file = settingsFile(QStringLiteral("s.json"));
        const QByteArray before = bytesOf(file);
        const QString out = path(QStringLiteral("out.json"));
        // Every refusal is run twice, once changing the file in place and once with -o, since both
        // ways of writing have to hold back.
        for (const QStringList &output : {QStringList{}, QStringList{"-o", out}}) {
            const Ended run = ctl(QStringList{"set", file} + c.changes + output);
            EXPECT_EQ(run.status, code(c.status));
            EXPECT_TRUE(run.err.startsWith(file + QStringLiteral(": ")));
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
            // The message opens with the file that was read, but its last line names the one that
            // would have been written: the input itself, or the file after -o.
            EXPECT_TRUE(run.err.endsWith(
                QStringLiteral("%1 was not changed.\n").arg(output.isEmpty() ? file : out)));
            EXPECT_EQ(bytesOf(file), before);
            // Holds in the round without -o as well, and there it also shows that the round before
            // left no out.json behind.
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
    // The last two checks are about the command line alone: set needs at least one change, and
    // show does not take --set.
    EXPECT_EQ(ctl({"set", settingsFile(QStringLiteral("s.json"))}).status, code(ExitStatus::Usage))
        << "set without a change";
    EXPECT_EQ(ctl({"show", settingsFile(QStringLiteral("s.json")), "--set", "Ssid=7"}).status,
              code(ExitStatus::Usage))
        << "--set is write's";
}

// One club file, a line for each tracker: the tracker gets the file's values with the
// overrides, and the file stays as it was.
TEST_F(CtlSetTracker, WriteWithOverridesSendsThemAndLeavesTheFile)
{
    // Ties COM1 to the emulator's port in the settings file that the started processes use. It has
    // to come before the first command that gives --port COM1.
    tracker.port().nameAs(1, environment.file());
    const QString file = settingsFile(QStringLiteral("club.json"));
    const QByteArray before = bytesOf(file);
    const Ended run = ctl({"write", file, "--set", "Callsign=ab1cd", "--set", "Locator=JO62qm",
                           "--set", "VirtualGps=on", "--port", "COM1"});
    ASSERT_EQ(run.status, code(ExitStatus::Success)) << run.err.toStdString();
    // Compared whole, so any further warning or progress line on the error output fails the test.
    EXPECT_EQ(run.err, QStringLiteral("Writing ......\nWrite successful !\n"));
    // The callsign typed in small letters arrives in capitals. The space after it is part of the
    // check, so a longer callsign beginning with AB1CD would not pass.
    EXPECT_TRUE(tracker.model().value(1).startsWith("AB1CD "))
        << tracker.model().value(1).constData();
    // JO62qm has its centre at 52 31.25 N, 13 22.50 E, so these bytes show that the override was
    // converted before it was sent.
    EXPECT_TRUE(tracker.port().received().contains("!5231.25N/01322.50ErPHG1010"));
    EXPECT_EQ(bytesOf(file), before);

    // A refused override sends nothing at all.
    tracker.clear();
    const Ended refused = ctl({"write", file, "--set", "Callsign=AB", "--port", "COM1"});
    EXPECT_EQ(refused.status, code(ExitStatus::CheckFailed));
    EXPECT_TRUE(refused.err.endsWith(QStringLiteral("Nothing was sent.\n")))
        << refused.err.toStdString();
    // Relies on the clear() before this command, without which the bytes of the successful write
    // would still be there.
    EXPECT_TRUE(tracker.port().received().isEmpty());

    // An SSID the tracker cannot hold, given or in the file as a read saved it, is
    // refused before the first command.
    const QString read = settingsFile(QStringLiteral("read.json"), [](TrackerSettings &s) {
        // Puts the value straight into the settings, because going through the set command would
        // have it refused.
        s.setText(Field::Ssid, QStringLiteral("17"));
    });
    // One value lies below the range and comes from an override, the other lies above it and comes
    // from the file, so both sources and both ends of 0 to 15 are covered.
    for (const QStringList &write :
         {QStringList{"write", file, "--set", "Ssid=-5", "--port", "COM1"},
          QStringList{"write", read, "--port", "COM1"}}) {
        SCOPED_TRACE(write.join(' ').toStdString());
        const Ended run = ctl(write);
        EXPECT_EQ(run.status, code(ExitStatus::CheckFailed));
        EXPECT_TRUE(run.err.contains(QStringLiteral("SSID Value Must be 0-15 .")))
            << run.err.toStdString();
        // Nothing was received since the clear() above, so the check needs no new clear() between
        // the rounds.
        EXPECT_TRUE(tracker.port().received().isEmpty());
    }
}

// show names the symbol, decodes the fixed position and gives the advice.
// A count is said in the form Russian gives it: its ambiguity's blank digits (1, 2) and
// the numbers of a coordinate typed without a comma (5, 21).
TEST_F(CtlSet, SaysCountsInRussianWithTheirPluralForms)
{
    // These two texts are the keys under which the translation file is searched, so they must
    // equal the program's source texts exactly, with %n and %1 left in place.
    const QString ambiguity = QStringLiteral(
        "The fixed position keeps its ambiguity: its last %n digits are blank, so others see the "
        "point only to within them.");
    const QString numbers =
        QStringLiteral("'%1' has %n numbers: an angle has degrees, minutes and seconds at most. "
                       "Put a comma between the latitude and the longitude.");
    const struct
    {
        // The number the message has to state. Russian uses one form for 1 and 21, another for 2
        // and a third for 5, so the four cases reach all three forms, and 21 shows that the first
        // is not kept for 1 alone.
        int count;
        const char *context;
        QString source;
        // Order matters in the ambiguity cases: the first change stores a position with blank
        // digits, and the second replaces the point and has to keep the blanks. 3035.5 N has one
        // blank, 3035.  N has two.
        QStringList changes;
    } cases[] = {
        {1,
         "FieldAssignments",
         ambiguity,
         {"VirtualGpsPosition=!3035.5 N/11417.5 Er", "Position=52.5,13.4"}},
        {2,
         "FieldAssignments",
         ambiguity,
         {"VirtualGpsPosition=!3035.  N/11417.  Er", "Position=52.5,13.4"}},
        {5, "TypedCoordinates", numbers, {"Position=1 2 3 4 5, 10"}},
        {21,
         "TypedCoordinates",
         numbers,
         {"Position=1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21, 10"}},
    };
    const QString russian = QStringLiteral(RQ817_TRANSLATIONS_DIR "/rq817_ru.ts");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        const QStringList forms = pluralForms(russian, QLatin1String(c.context), c.source);
        // Guards the at() below, which needs an index within the list. A text that is missing from
        // the translation file stops the test here with its name.
        ASSERT_EQ(forms.size(), 3)
            << "no Russian plural forms of \"" << c.source.toStdString() << '"';
        const QString file = settingsFile(QStringLiteral("s.json"));
        const Ended run = ctl(QStringList{"--lang", "ru", "set", file} + c.changes);
        // Both streams are joined because the cases end differently: the ambiguity is a remark on
        // a change, while too many numbers are a reason to refuse one.
        const QString said = run.out + run.err;
        EXPECT_TRUE(said.contains(countWords(forms.at(russianPluralForm(c.count)), c.count)))
            << said.toStdString();
    }
}

TEST_F(CtlSet, ShowSpeaksAprs)
{
    // Gives the boxes the symbol /O while the fixed position keeps its factory /r. The advice
    // about two different symbols depends on this difference and on Virtual GPS being on.
    const QString file = settingsFile(QStringLiteral("s.json"), [](TrackerSettings &s) {
        s.setText(Field::SymbolTable, QStringLiteral("/"));
        s.setText(Field::SymbolCode, QStringLiteral("O"));
        s.setState(Field::VirtualGps, 1);
    });
    const Ended show = ctl({"show", file});
    ASSERT_EQ(show.status, code(ExitStatus::Success));
    // 35 / 60 gives the .58333 and 17 / 60 the .28333. In the locator's last pair the longitude is
    // 17 / 5 = 3.4 steps, so d, and the latitude 35 / 2.5 = 14 steps exactly, so o: a rounding
    // error downwards would print n. The range comes to about 2.24 miles, or 3.6 km, so 4 km is
    // rounded from the exact figure and not from the 2 miles shown.
    for (const char *line :
         {"\nSymbol: /O balloon\n",
          "\nFixed position (Virtual GPS on): !3035.00N/11417.00ErPHG1010\n",
          "\n  Degrees: 30.58333° N, 114.28333° E\n",
          "\n  Degrees and minutes: 30° 35.00' N, 114° 17.00' E\n", "\n  Locator: OM70do\n",
          "\n  Symbol: /r repeater\n",
          "\n  PHG: 1 W, 10 ft (3 m) above average terrain, 1 dBi, omni, about 2 mi (4 km)\n",
          // The tracker sends the fixed position's symbol, not the balloon of the boxes.
          "\nAdvice: With Virtual GPS on, the tracker sends the fixed position's symbol /r "
          "(repeater), not the Symbol box's /O (balloon)",
          "\nAdvice: The symbol /r (repeater) marks a repeater on the map"}) {
        EXPECT_TRUE(show.out.contains(QString::fromUtf8(line))) << line << show.out.toStdString();
    }

    // Another extension and a comment are decoded as well.
    const struct
    {
        // The whole fixed position as stored. The same text stands in several rows where more than
        // one line of its output is checked.
        const char *text;
        const char *line;
    } decoded[] = {
        {"=4903.50N/07201.75W>088/036", "\n  Degrees and minutes: 49° 03.50' N, 72° 01.75' W\n"},
        {"=4903.50N/07201.75W>088/036",
         "\n  Extension 088/036: course 88°, speed 36 knots (67 km/h)\n"},
        {"=4903.50N/07201.75W>088/036", "\n  Takes messages (=)\n"},
        {"!4903.50N/07201.75W#RNG0050", "\n  Extension RNG0050: range 50 mi (80 km)\n"},
        {"!4903.50N/07201.75W-Home", "\n  Comment: \"Home\"\n"},
        {"!4903.50N/07201.75W-PHG51", "\n  Comment: \"PHG51\"\n"},
    };
    // 36 knots are 66.7 km/h, shown as 67, and 50 miles are 80.5 km, shown as 80. PHG51 is too
    // short to be an extension, which takes seven characters, so it has to come out as a comment.
    for (const auto &c : decoded) {
        const QString file = settingsFile(QStringLiteral("m.json"), [&](TrackerSettings &s) {
            s.setText(Field::VirtualGpsPosition, QString::fromLatin1(c.text));
        });
        const Ended shown = ctl({"show", file});
        EXPECT_TRUE(shown.out.contains(QString::fromUtf8(c.line)))
            << c.line << shown.out.toStdString();
    }

    // 60 is the first minute value out of range. The file can still be written and read, and show
    // reports the bad position in its output.
    const QString notAPosition = settingsFile(QStringLiteral("n.json"), [](TrackerSettings &s) {
        s.setText(Field::VirtualGpsPosition, QStringLiteral("!3060.00N/11417.00Er"));
    });
    EXPECT_TRUE(ctl({"show", notAPosition})
                    .out.contains(QStringLiteral("\n  No APRS position: Latitude minutes over 59: "
                                                 "60.00.\n")));

    const QString none = settingsFile(QStringLiteral("e.json"), [](TrackerSettings &s) {
        s.setText(Field::VirtualGpsPosition, QString());
    });
    // Compared with the end of the output, so no decoded lines and no advice may follow. Virtual
    // GPS is off because only the position differs from the factory values.
    EXPECT_TRUE(ctl({"show", none})
                    .out.endsWith(QStringLiteral("\nFixed position (Virtual GPS off): none\n")));
}

// The position show decodes is the one direwolf's decode_aprs finds in the same text.
TEST_F(CtlSet, ShowDecodesPositionsAsDecodeAprsDoes)
{
    const QString decoder = QStringLiteral("/usr/bin/decode_aprs");
    // Without the reference program there is nothing to compare with, so the test is skipped and
    // not failed.
    if (!QFileInfo(decoder).isExecutable())
        GTEST_SKIP() << "decode_aprs (from direwolf) is not installed";
    // Includes the extremes 0 and 89 59.99 by 179 59.99, southern latitudes, both symbol tables,
    // and each kind of tail: PHG, RNG, course and speed, plain comment and none.
    const char *const texts[] = {"!3035.00N/11417.00ErPHG1010", "=5231.25S\\01322.50W#PHG5132",
                                 "!0000.00N/00000.00E>",        "!4903.50N/07201.75W-PHG4275",
                                 "!8959.99S/17959.99E[PHG9998", "=4903.50N/07201.75W#RNG0050",
                                 "!4903.50N/07201.75W>088/036", "!4903.50N/07201.75W>Hello",
                                 "!4903.50N/07201.75W-PHG1019"};
    // Degrees, minutes and hemisphere, twice: "30° 35.00' N, 114° 17.00' E" from show,
    // "N 30 35.0000, E 114 17.0000" from decode_aprs.
    const QRegularExpression shown(QString::fromUtf8(
        "Degrees and minutes: (\\d+)° ([\\d.]+)' ([NS]), (\\d+)° ([\\d.]+)' ([EW])"));
    // The hemisphere comes before the figures here and after them in show's line, so the group
    // numbers differ: 1, 2, 3 and 4, 5, 6 against 3, 1, 2 and 6, 4, 5.
    const QRegularExpression decoded(
        QStringLiteral("([NS]) (\\d+) ([\\d.]+), ([EW]) (\\d+) ([\\d.]+)"));
    // Takes the group of the degrees, with the minutes expected in the next one, and the group of
    // the hemisphere. South and west turn negative: 52, 31.25 and S give -(52 + 0.52083) =
    // -52.52083.
    const auto degrees = [](const QRegularExpressionMatch &m, int first, int hemisphere) {
        const double value = m.captured(first).toDouble() + m.captured(first + 1).toDouble() / 60;
        const QString h = m.captured(hemisphere);
        return h == QLatin1String("S") || h == QLatin1String("W") ? -value : value;
    };
    // The groups are power, height in feet and gain, in the same order as in the pattern for
    // decode_aprs, so they can be compared by index. PHG5132, for example, stands for 25 W, 20 ft
    // and 3 dBi.
    const QRegularExpression shownPhg(QStringLiteral("PHG: (\\d+) W, (\\d+) ft \\(\\d+ m\\) above "
                                                     "average terrain, (\\d+) dBi"));
    const QRegularExpression decodedPhg(QStringLiteral("(\\d+) W height=(\\d+) (\\d+)dBi"));
    const QRegularExpression shownCourse(QString::fromUtf8("course (\\d+)°"));
    const QRegularExpression decodedCourse(QStringLiteral("course (\\d+)"));
    const QRegularExpression shownRange(QStringLiteral("range (\\d+) mi"));
    const QRegularExpression decodedRange(QStringLiteral("range=(\\d+)\\.0"));

    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const QString file = settingsFile(QStringLiteral("p.json"), [&](TrackerSettings &s) {
            s.setText(Field::VirtualGpsPosition, QString::fromLatin1(text));
        });
        const Ended show = ctl({"show", file});
        ASSERT_EQ(show.status, code(ExitStatus::Success));
        QProcess process;
        process.start(decoder, {});
        ASSERT_TRUE(process.waitForStarted(10000));
        // The decoder reads whole received packets, so the position needs a sender and a
        // destination before the colon, and a newline to end it.
        process.write("N0CALL>APRS:" + QByteArray(text) + "\n");
        // Tells the decoder that its input is over. It would otherwise keep waiting for lines, and
        // waitForFinished would run into its timeout.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
        const QString theirs = QString::fromUtf8(process.readAllStandardOutput());

        const QRegularExpressionMatch ours = shown.match(show.out);
        const QRegularExpressionMatch reference = decoded.match(theirs);
        ASSERT_TRUE(ours.hasMatch()) << show.out.toStdString();
        ASSERT_TRUE(reference.hasMatch()) << theirs.toStdString();
        // show gives hundredths of a minute, as the text holds them.
        EXPECT_NEAR(degrees(ours, 1, 3), degrees(reference, 2, 1), 1e-9);
        // Both sides start from the same hundredths of a minute, so the tolerance only has to
        // absorb floating-point rounding.
        EXPECT_NEAR(degrees(ours, 4, 6), degrees(reference, 5, 4), 1e-9);

        const QRegularExpressionMatch ourPhg = shownPhg.match(show.out);
        const QRegularExpressionMatch theirPhg = decodedPhg.match(theirs);
        // An extension found by only one of the two programs is a failure too. The figures are
        // compared only when both found one.
        EXPECT_EQ(ourPhg.hasMatch(), theirPhg.hasMatch());
        if (ourPhg.hasMatch() && theirPhg.hasMatch()) {
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(ourPhg.captured(i), theirPhg.captured(i)) << "figure " << i;
        }
        for (const auto &[ourForm, theirForm] :
             {std::pair{&shownCourse, &decodedCourse}, std::pair{&shownRange, &decodedRange}}) {
            const QRegularExpressionMatch ourFigure = ourForm->match(show.out);
            const QRegularExpressionMatch theirFigure = theirForm->match(theirs);
            EXPECT_EQ(ourFigure.hasMatch(), theirFigure.hasMatch()) << show.out.toStdString();
            // When neither side matched, both captures are empty and equal, so texts without a
            // course or a range pass.
            EXPECT_EQ(ourFigure.captured(1), theirFigure.captured(1));
        }
    }
}

// What a file or the command line gives may hold anything: show, diff and every
// refusal print control characters as escapes, so that a comment holding a terminal's
// clipboard sequence sets nothing, and a refusal quotes a value of 100 000 characters
// in a line.
TEST_F(CtlSet, ShowAndRefusalsPrintWhatTheyQuoteEscapedAndBounded)
{
    // Begins with the escape character and ends with the bell, the two control characters that
    // must not reach the output raw.
    const QString osc52 = QStringLiteral("hi\x1b]52;c;aGk=\x07");
    const QString file = settingsFile(QStringLiteral("s.json"), [&](TrackerSettings &s) {
        s.setText(Field::CommentText, osc52);
        s.setText(Field::VirtualGpsPosition, QStringLiteral("!3035.00N/11417.00Er\x1b[2J"));
    });
    const QString escaped = QStringLiteral("hi\\u001b]52;c;aGk=\\u0007");
    const Ended show = ctl({"show", file});
    ASSERT_EQ(show.status, code(ExitStatus::Success)) << show.err.toStdString();
    EXPECT_TRUE(show.out.contains(escaped)) << show.out.toStdString();
    EXPECT_TRUE(show.out.contains(QStringLiteral("Er\\u001b[2J"))) << show.out.toStdString();
    // The other file has the factory values, so the comment is among the differences and diff has
    // to print it.
    const Ended diff = ctl({"diff", settingsFile(QStringLiteral("plain.json")), file});
    EXPECT_TRUE(diff.out.contains(escaped)) << diff.out.toStdString();

    const QString huge(100000, QLatin1Char('1'));
    // Puts the huge or unprintable text in each place a refusal may quote: a checked value, a
    // coordinate, a field name, an override of write and the command itself. The literal with \x01
    // is split because C and D are hex digits and would otherwise be read as part of the escape.
    const QStringList refused[] = {
        {"set", file, "Callsign=" + huge},
        {"set", file, "Position=" + huge},
        {"set", file, huge + "=1"},
        {"set", file, "StatusText=" + osc52},
        {"write", file, "--set",
         "Callsign=AB\x01"
         "CD",
         "--port", "COM1"},
        {huge + "\x1b[2J"},
    };
    for (const QStringList &command : refused) {
        // Cut short so that a failure does not print the 100 000 characters itself.
        SCOPED_TRACE(command.join(' ').left(60).toStdString());
        const Ended run = ctl(command);
        EXPECT_NE(run.status, code(ExitStatus::Success));
        EXPECT_LT(run.err.size(), 2500) << run.err.left(200).toStdString();
        for (const QString &printed : {show.out, diff.out, run.err}) {
            EXPECT_FALSE(printed.contains(QChar(0x1b)));
            EXPECT_FALSE(printed.contains(QChar(0x07)));
            EXPECT_FALSE(printed.contains(QChar(0x01)));
        }
    }
}

// fields names the values each setting takes in the tooltip's words: the SSID the
// numbers the tracker holds, which write and set check.
TEST_F(CtlSet, FieldsSayTheRangeTheWriteChecks)
{
    const Ended run = ctl({"fields"});
    ASSERT_EQ(run.status, code(ExitStatus::Success));
    // With the multiline option ^ matches at the start of any line, which finds Ssid wherever it
    // stands in the table. The " +" allows for the padding of the column.
    const QRegularExpression ssid(QStringLiteral("^Ssid +A whole number from 0 to 15: "),
                                  QRegularExpression::MultilineOption);
    EXPECT_TRUE(ssid.match(run.out).hasMatch()) << run.out.toStdString();
    // The pattern above fixes the numbers themselves, while this check ties the output to the
    // complete text that allowedValues() gives.
    EXPECT_TRUE(run.out.contains(allowedValues(Field::Ssid)));
}

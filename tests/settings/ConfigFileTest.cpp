#include "ConfigFile.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace rq817;

namespace {

// Values of every kind, including the ones only a read gives: a greyed check box,
// "Non" for the alias, an SSID and offsets that are no item, Latin-1 text.
TrackerSettings sampleSettings()
{
    TrackerSettings s;
    putFactoryValues(s);
    s.setState(Field::DigiEnable, 2);
    s.setState(Field::OutputMode, 2);
    s.setText(Field::DigiAlias, QStringLiteral("Non"));
    s.setText(Field::Ssid, QStringLiteral("0"));
    s.setText(Field::MapFixLat, QStringLiteral("-16"));
    s.setText(Field::StatusText, QStringLiteral("Grüße \"quoted\" \\ back"));
    return s;
}

ConfigFile sampleFile()
{
    ConfigFile file;
    file.settings = sampleSettings();
    file.program = programNameAndVersion();
    file.saved = QDateTime(QDate(2026, 12, 16), QTime(21, 40), Qt::UTC);
    file.trackerVersion = QStringLiteral("RQ817 V2.1");
    return file;
}

void expectSameValues(const SettingsControls &a, const SettingsControls &b)
{
    for (const FieldRow &row : fieldTable()) {
        EXPECT_EQ(a.text(row.field), b.text(row.field)) << row.name;
        EXPECT_EQ(a.state(row.field), b.state(row.field)) << row.name;
    }
}

int lineHolding(const QByteArray &text, const QByteArray &needle)
{
    const qsizetype at = text.indexOf(needle);
    return at < 0 ? -1 : static_cast<int>(text.left(at).count('\n')) + 1;
}

// The file's text with `value` written between the quotes of a field's text value.
QByteArray withValue(QByteArray text, Field f, const QByteArray &value)
{
    const QByteArray name = fieldRow(f).name;
    const qsizetype at = text.indexOf("\"" + name + "\": \"");
    EXPECT_GE(at, 0) << name.constData();
    const qsizetype valueAt = at + name.size() + 5;
    return text.replace(valueAt, text.indexOf('"', valueAt) - valueAt, value);
}

} // namespace

TEST(ConfigFile, savedAndParsedGivesTheSameValuesAndTheSameBytes)
{
    const ConfigFile file = sampleFile();
    const QByteArray json = toConfigJson(file);
    const auto parsed = parseConfig(json);
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed))
        << qPrintable(std::get<ConfigError>(parsed).message);
    const ConfigFile &back = std::get<ConfigFile>(parsed);
    expectSameValues(back.settings, file.settings);
    EXPECT_EQ(back.program, file.program);
    EXPECT_EQ(back.saved, file.saved);
    EXPECT_EQ(back.trackerVersion, file.trackerVersion);
    EXPECT_EQ(toConfigJson(back), json);
}

TEST(ConfigFile, showsEachKindAsAPersonWouldWriteIt)
{
    const QByteArray json = toConfigJson(sampleFile());
    for (const char *expected :
         {"\"format\": \"rq817-config settings\"", "\"formatVersion\": 1",
          "\"trackerVersion\": \"RQ817 V2.1\"", "\"saved\": \"2026-12-16T21:40:00Z\"",
          "\"Beep\": true", "\"AutoOff\": false", "\"DigiEnable\": \"greyed\"",
          "\"OutputMode\": \"UI Out\"", "\"Callsign\": \"NOCALL\"", "\"Ssid\": \"0\""})
        EXPECT_TRUE(json.contains(expected)) << expected << "\n" << json.constData();
}

TEST(ConfigFile, aFileNotFromAReadLeavesOutTheTrackerVersion)
{
    ConfigFile file = sampleFile();
    file.trackerVersion.clear();
    EXPECT_FALSE(toConfigJson(file).contains("trackerVersion"));
}

struct BadFile
{
    const char *what;
    QByteArray (*make)(QByteArray good);
    const char *lineOf; // the text on the line at fault; nullptr for line 1
    std::optional<Field> field;
    const char *says;
};

QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    EXPECT_TRUE(text.contains(from)) << from.left(100).constData();
    return text.replace(from, to);
}

const BadFile BadFiles[] = {
    {"an unknown field",
     [](QByteArray t) {
         return replaced(t, "\"Beep\": true,", "\"Beep\": true,\n\"Volume\": \"3\",");
     },
     "\"Volume\"", std::nullopt,
     "unknown setting \"Volume\": the tracker has no setting of that name"},
    {"a misspelt field, which leaves its field missing",
     [](QByteArray t) { return replaced(t, "\"Callsign\"", "\"Callsing\""); }, "\"Callsing\"",
     std::nullopt, "unknown setting \"Callsing\"; is it \"Callsign\"?"},
    {"a field in the wrong case",
     [](QByteArray t) { return replaced(t, "\"WaitRxFree\"", "\"waitrxfree\""); }, "\"waitrxfree\"",
     std::nullopt, "unknown setting \"waitrxfree\"; is it \"WaitRxFree\"?"},
    {"a missing comma after a text",
     [](QByteArray t) { return replaced(t, "\"NOCALL\",", "\"NOCALL\""); }, "\"NOCALL\"",
     std::nullopt, "a comma is missing at the end of the line"},
    {"a missing comma after a check box, before blank lines",
     [](QByteArray t) { return replaced(t, "\"Beep\": true,\n", "\"Beep\": true\n\n\n"); },
     "\"Beep\"", std::nullopt, "a comma is missing at the end of the line"},
    {"a missing comma after the settings",
     [](QByteArray t) { return replaced(t, "\n    },\n", "\n    }\n"); },
     "    }\n    \"trackerVersion\"", std::nullopt, "a comma is missing at the end of the line"},
    {"an SSID that no byte stands for",
     [](QByteArray t) { return replaced(t, "\"Ssid\": \"0\"", "\"Ssid\": \"208\""); }, "\"Ssid\"",
     Field::Ssid,
     "Ssid must be a whole number from 0 to 15 (a read may show -48 to 207) (it is \"208\")"},
    {"an offset that no byte stands for",
     [](QByteArray t) { return replaced(t, "\"MapFixLat\": \"-16\"", "\"MapFixLat\": \"-81\""); },
     "\"MapFixLat\"", Field::MapFixLat,
     "MapFixLat must be a whole number from -45 to 45 (a read may show -80 to 175)"},
    {"a list value that is no item",
     [](QByteArray t) { return replaced(t, "\"WIDE1-1 WIDE2-1\"", "\"WIDE9-9\""); }, "\"DigiPath\"",
     Field::DigiPath, "DigiPath must be one of \"Non\", \"WIDE1-1\""},
    {"a trans mode spelt otherwise",
     [](QByteArray t) { return replaced(t, "\"Manual+Auto\"", "\"manual+auto\""); },
     "\"TransMode\"", Field::TransMode, "TransMode must be one of"},
    {"a callsign too long", [](QByteArray t) { return replaced(t, "\"NOCALL\"", "\"NOCALLS\""); },
     "\"Callsign\"", Field::Callsign, "Callsign must be at most 6 characters long"},
    {"letters in a smart-beaconing box",
     [](QByteArray t) { return replaced(t, "\"LowSpeed\": \"10\"", "\"LowSpeed\": \"1x\""); },
     "\"LowSpeed\"", Field::LowSpeed, "LowSpeed must be a whole number from 0 to 999, in digits"},
    {"a smart-beaconing number no read gives",
     [](QByteArray t) { return replaced(t, "\"TurnTime\": \"5\"", "\"TurnTime\": \"25756\""); },
     "\"TurnTime\"", Field::TurnTime, "in digits (a read may show up to 25755)"},
    {"four digits typed where three fit",
     [](QByteArray t) { return replaced(t, "\"TurnTime\": \"5\"", "\"TurnTime\": \"0005\""); },
     "\"TurnTime\"", Field::TurnTime, "TurnTime must be a whole number from 0 to 999, in digits"},
    {"a text longer than a reply line gives",
     [](QByteArray t) { return replaced(t, "\"144.640MHz\"", "\"" + QByteArray(256, 'x') + "\""); },
     "\"CommentText\"", Field::CommentText, "CommentText must be at most 255 characters long"},
    {"a value for CTCSS, which the tracker does not have",
     [](QByteArray t) { return replaced(t, "\"Ctcss\": \"\"", "\"Ctcss\": \"88.5\""); },
     "\"Ctcss\"", Field::Ctcss, "Ctcss must be empty"},
    {"a check box given a number",
     [](QByteArray t) { return replaced(t, "\"Beep\": true", "\"Beep\": 1"); }, "\"Beep\"",
     Field::Beep, "Beep must be true, false or \"greyed\""},
    {"an option that is no button",
     [](QByteArray t) { return replaced(t, "\"UI Out\"", "\"Loud\""); }, "\"OutputMode\"",
     Field::OutputMode, "OutputMode must be one of \"KISS Out\""},
    {"a number where text belongs",
     [](QByteArray t) {
         return replaced(t, "\"Frequency\": \"144.6400\"", "\"Frequency\": 144.64");
     },
     "\"Frequency\"", Field::Frequency, "Frequency must be text in quotes"},
    {"a character the tracker cannot take",
     [](QByteArray t) { return replaced(t, "\"144.640MHz\"", "\"144\\u20ac\""); },
     "\"CommentText\"", Field::CommentText, "a character the tracker cannot take"},
    {"a line end inside a text",
     [](QByteArray t) { return replaced(t, "\"144.640MHz\"", "\"144\\r\\n\""); }, "\"CommentText\"",
     Field::CommentText, "CommentText holds a line break"},
    {"a missing field", [](QByteArray t) { return replaced(t, "        \"Beep\": true,\n", ""); },
     "\"settings\"", Field::Beep, "the setting \"Beep\" is missing"},
    {"a field given twice",
     [](QByteArray t) {
         return replaced(t, "\"Beep\": true,", "\"Beep\": true,\n\"Beep\": false,");
     },
     "\"Beep\": false", Field::Beep, "\"Beep\" appears twice"},
    {"a later format version",
     [](QByteArray t) { return replaced(t, "\"formatVersion\": 1", "\"formatVersion\": 2"); },
     "\"formatVersion\"", std::nullopt, "format version 2; this program reads version 1"},
    {"another program's JSON",
     [](QByteArray t) { return replaced(t, "\"rq817-config settings\"", "\"something else\""); },
     "\"format\"", std::nullopt, "this is no RQ817 settings file"},
    {"no settings at all",
     [](QByteArray) {
         return QByteArray("{\"format\": \"rq817-config settings\", \"formatVersion\": 1}");
     },
     nullptr, std::nullopt, "must hold its values in \"settings\""},
    {"an empty file", [](QByteArray) { return QByteArray(); }, nullptr, std::nullopt,
     "the file is empty"},
    {"binary garbage",
     [](QByteArray) {
         return QByteArray("\x7f"
                           "ELF\x02\x01\x01\0\0\0\xff\xfe",
                           12);
     },
     nullptr, std::nullopt, "this is no settings file"},
    {"JSON that is no object", [](QByteArray) { return QByteArray("[1, 2]"); }, nullptr,
     std::nullopt, "it must be one object"},
    {"a misspelt value",
     [](QByteArray t) { return replaced(t, "\"Beep\": true", "\"Beep\": tru"); }, "\"Beep\"",
     std::nullopt, "this is no settings file"},
};

void PrintTo(const BadFile &bad, std::ostream *os)
{
    *os << bad.what;
}

class BadConfigFile : public testing::TestWithParam<BadFile>
{
};

TEST_P(BadConfigFile, isRefusedWholeNamingTheFieldAndTheLine)
{
    const BadFile &bad = GetParam();
    const QByteArray text = bad.make(toConfigJson(sampleFile()));
    const auto parsed = parseConfig(text);
    ASSERT_TRUE(std::holds_alternative<ConfigError>(parsed)) << bad.what;
    const ConfigError &error = std::get<ConfigError>(parsed);
    const int line = bad.lineOf ? lineHolding(text, bad.lineOf) : 1;
    EXPECT_EQ(error.line, line) << bad.what << ": " << qPrintable(error.message);
    EXPECT_EQ(error.field, bad.field) << bad.what;
    EXPECT_TRUE(error.message.startsWith(QStringLiteral("Line %1: ").arg(line)))
        << qPrintable(error.message);
    EXPECT_TRUE(error.message.contains(QLatin1String(bad.says))) << qPrintable(error.message);
}

INSTANTIATE_TEST_SUITE_P(Table, BadConfigFile, testing::ValuesIn(BadFiles),
                         [](const testing::TestParamInfo<BadFile> &info) {
                             return "case" + std::to_string(info.index);
                         });

// Faults in bulk: values and keys of megabytes, thousands of unknown fields. The
// first fault in the order of the file is told, and the message stays short: it
// quotes a few dozen characters of what the file holds at most, in a form that a
// message box and a terminal show as it is.
TEST(ConfigFile, aHostileFileIsRefusedAtItsFirstFaultWithAShortMessage)
{
    const QByteArray good = toConfigJson(sampleFile());
    const QByteArray mib(1 << 20, 'k');
    const QByteArray cut = QByteArray(40, 'k') + "...";
    // Fields the file does not know, before the first field or after all but the last.
    const auto unknownFields = [](int count) {
        QByteArray fields;
        for (int n = 0; n < count; ++n)
            fields += "        \"Unknown" + QByteArray::number(n) + "\": \"x\",\n";
        return fields;
    };
    const auto first = [](const QByteArray &text, const QByteArray &fields) {
        return replaced(text, "\"settings\": {\n", "\"settings\": {\n" + fields);
    };
    const auto last = [](const QByteArray &text, const QByteArray &fields) {
        return replaced(text, "        \"WaitRxFree\"", fields + "        \"WaitRxFree\"");
    };
    const QByteArray badBeep = replaced(good, "\"Beep\": true", "\"Beep\": 1");

    const struct
    {
        const char *what;
        QByteArray text;
        QByteArray lineOf;
        QByteArray says;
    } cases[] = {
        {"a comment of 1 MiB", withValue(good, Field::CommentText, mib), "\"CommentText\"",
         "CommentText must be at most 255 characters long (it is \"" + cut + "\")."},
        {"an output mode of 10 MB",
         replaced(good, "\"UI Out\"", "\"" + QByteArray(10'000'000, 'k') + "\""), "\"OutputMode\"",
         "\"UI Out\" (it is \"" + cut + "\")."},
        {"an unknown field of 1 MiB", first(good, "\"" + mib + "\": 1,\n"), "\"kkk",
         "unknown setting \"" + cut + "\": the tracker has no setting of that name."},
        {"an unknown key of the file of 1 MiB",
         replaced(good, "\"format\"", "\"" + mib + "\": 1, \"format\""), "\"kkk",
         "\"" + cut + "\" has no place in a settings file."},
        {"a key of 1 MiB twice", first(good, "\"" + mib + "\": 1,\n\"" + mib + "\": 2,\n"),
         "k\": 2", "\"" + cut + "\" appears twice."},
        {"40,000 unknown fields, then a wrong value", first(badBeep, unknownFields(40'000)),
         "\"Unknown0\"", "unknown setting \"Unknown0\": the tracker"},
        {"a wrong value, then 40,000 unknown fields", last(badBeep, unknownFields(40'000)),
         "\"Beep\"", "Beep must be true, false or \"greyed\"."},
        {"control characters in a value",
         withValue(good, Field::Callsign, "\\u0001\\u001b[2J\\u0000abc"), "\"Callsign\"",
         "(it is \"\\u0001\\u001b[2J\\u0000abc\")."},
        {"a character of two UTF-16 halves", withValue(good, Field::CommentText, "144\U0001F600"),
         "\"CommentText\"", "holds \"\U0001F600\", a character the tracker cannot take"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = parseConfig(c.text);
        ASSERT_TRUE(std::holds_alternative<ConfigError>(parsed));
        const QString &message = std::get<ConfigError>(parsed).message;
        EXPECT_EQ(std::get<ConfigError>(parsed).line, lineHolding(c.text, c.lineOf))
            << qPrintable(message.left(200));
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << qPrintable(message.left(200));
        // A message box shows it whole.
        EXPECT_LE(message.size(), 160);
        for (const QChar ch : message)
            EXPECT_TRUE(ch.isPrint() || ch.isSurrogate()) << ch.unicode();
    }
}

// A time with milliseconds keeps them; one without is written to the second, as
// files have always given it.
TEST(ConfigFile, theSavedTimeKeepsItsMilliseconds)
{
    const QDate day(2026, 12, 16);
    const struct
    {
        QDateTime saved;
        const char *written;
    } cases[] = {
        {QDateTime(day, QTime(21, 40, 0, 123), Qt::UTC), "2026-12-16T21:40:00.123Z"},
        {QDateTime(day, QTime(21, 40, 0, 5), QTimeZone(3600)), "2026-12-16T20:40:00.005Z"},
        {QDateTime(day, QTime(21, 40), Qt::UTC), "2026-12-16T21:40:00Z"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        ConfigFile file = sampleFile();
        file.saved = c.saved;
        const QByteArray json = toConfigJson(file);
        EXPECT_TRUE(json.contains("\"saved\": \"" + QByteArray(c.written) + '"'))
            << json.constData();
        const auto parsed = parseConfig(json);
        ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed))
            << qPrintable(std::get<ConfigError>(parsed).message);
        EXPECT_EQ(std::get<ConfigFile>(parsed).saved, c.saved);
        EXPECT_EQ(toConfigJson(std::get<ConfigFile>(parsed)), json);
    }
}

TEST(ConfigFile, aHandWrittenFileNeedsNoProgramTimeOrTrackerVersion)
{
    QByteArray text = toConfigJson(sampleFile());
    for (const char *line : {"    \"program\": \"rq817-config " RQ817_TEST_VERSION "\",\n",
                             "    \"saved\": \"2026-12-16T21:40:00Z\",\n"})
        text = replaced(text, line, "");
    const auto parsed = parseConfig(text);
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed))
        << qPrintable(std::get<ConfigError>(parsed).message);
    EXPECT_FALSE(std::get<ConfigFile>(parsed).saved.isValid());
}

// A file holds nothing typing could not give, except what a read gives: the callsign's
// letters become capitals, as the key filter makes them, and the trimming boxes lose
// their end blanks; the other boxes keep their text as it stands.
TEST(ConfigFile, textsAreTakenAsTypingTakesThem)
{
    const struct
    {
        Field field;
        const char *inFile;
        const char *taken;
    } cases[] = {
        {Field::Callsign, "n0call", "N0CALL"},
        {Field::Callsign, " ab-1 ", "AB-1"},
        {Field::Callsign, "\u00e9t\u00e9", "\u00e9T\u00e9"}, // only a to z have capitals here
        {Field::DelayTime, " 0015 ", "0015"},
        {Field::LowSpeed, "12 ", "12"},
        {Field::CommentText, " lower case ", " lower case "},
        {Field::Frequency, "144.6400", "144.6400"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inFile);
        const auto parsed = parseConfig(withValue(toConfigJson(sampleFile()), c.field, c.inFile));
        ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed))
            << qPrintable(std::get<ConfigError>(parsed).message);
        EXPECT_EQ(std::get<ConfigFile>(parsed).settings.text(c.field), QString::fromUtf8(c.taken));
    }
}

// Earlier versions saved the CTCSS box's placeholder as its value.
TEST(ConfigFile, anEarlierFilesCtcssPlaceholderOpensAsNoValue)
{
    const QByteArray earlier =
        replaced(toConfigJson(sampleFile()), "\"Ctcss\": \"\"", "\"Ctcss\": \"----\"");
    const auto parsed = parseConfig(earlier);
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed))
        << qPrintable(std::get<ConfigError>(parsed).message);
    EXPECT_EQ(std::get<ConfigFile>(parsed).settings.text(Field::Ctcss), QString());
    EXPECT_EQ(toConfigJson(std::get<ConfigFile>(parsed)), toConfigJson(sampleFile()));
}

class ConfigFileOnDisk : public testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    static QByteArray contents(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(ConfigFileOnDisk, writesOverAnEarlierFileAndReadsBack)
{
    const QString file = path("tracker.json");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
    old.close();

    ASSERT_EQ(writeConfigFile(file, sampleFile()), std::nullopt);
    EXPECT_EQ(contents(file), toConfigJson(sampleFile()));
    const auto back = readConfigFile(file);
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(back));
    expectSameValues(std::get<ConfigFile>(back).settings, sampleSettings());
}

TEST_F(ConfigFileOnDisk, aValueOutsideItsDomainIsNotSavedAndTheEarlierFileStays)
{
    const QString file = path("tracker.json");
    ASSERT_EQ(writeConfigFile(file, sampleFile()), std::nullopt);
    ConfigFile bad = sampleFile();
    bad.settings.setText(Field::TransMode, QStringLiteral("smart"));
    const auto error = writeConfigFile(file, bad);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QLatin1String("TransMode must be one of"))) << qPrintable(*error);
    EXPECT_EQ(contents(file), toConfigJson(sampleFile()));
}

TEST_F(ConfigFileOnDisk, errorsNameTheFile)
{
    const auto missing = readConfigFile(path("none.json"));
    ASSERT_TRUE(std::holds_alternative<ConfigError>(missing));
    EXPECT_TRUE(std::get<ConfigError>(missing).message.startsWith(path("none.json")));

    const QString file = path("bad.json");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{\n\"format\": 3\n}");
    out.close();
    const auto bad = readConfigFile(file);
    ASSERT_TRUE(std::holds_alternative<ConfigError>(bad));
    EXPECT_TRUE(std::get<ConfigError>(bad).message.startsWith(file + ", line 2: "))
        << qPrintable(std::get<ConfigError>(bad).message);

    const auto unwritable = writeConfigFile(path("no/such/folder/x.json"), sampleFile());
    ASSERT_TRUE(unwritable);
    EXPECT_TRUE(unwritable->startsWith(path("no/such/folder/x.json") + " cannot be written"))
        << qPrintable(*unwritable);
}

// The core's texts speak the installed language, and English gives back the original
// words byte for byte: each is looked up when it is made, not when the program starts.
#include "AprsFrequencies.h"
#include "AprsPosition.h"
#include "AprsSymbols.h"
#include "FieldDomain.h"
#include "FieldTable.h"
#include "Language.h"
#include "SessionTexts.h"
#include "TrackerSettings.h"
#include "TrafficLog.h"
#include "TypedCoordinates.h"
#include "Verification.h"
#include "WriteChecks.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

// Only the callsign departs from the factory values, so the check has the two letters "AB" to
// object to. A write that passes gives a null string, and the comparison in the test then fails
// with an empty text instead of reading a failure that is not there.
QString writeCheckOfShortCallsign()
{
    TrackerSettings settings;
    putFactoryValues(settings);
    settings.setText(Field::Callsign, QStringLiteral("AB"));
    const auto failure = checkForWrite(settings);
    return failure ? failure->message : QString();
}

// No note comes back as a null string, so a frequency that draws no advice shows up as a mismatch
// in the test.
QString frequencyNoteOf(const QString &box)
{
    return frequencyNote(box).value_or(QString());
}

// The parser returns either a result or an error text. get_if gives a null pointer when the
// variant holds no QString, so a latitude that parses after all ends as an empty string and throws
// nothing.
QString latitudeError(const QString &typed)
{
    const auto parsed = parseLatitude(typed);
    const QString *error = std::get_if<QString>(&parsed);
    return error ? *error : QString();
}

// The regions of the frequency a Chinese tracker is set to at the factory.
QString regionsOf(const QString &box)
{
    // The box text is compared exactly, digit for digit: "144.6400" matches, "144.64" would not.
    // The list is asked for anew on each call, after the language has been switched, and the first
    // match counts.
    for (const AprsFrequency &f : aprsFrequencies()) {
        if (f.boxText == box)
            return f.regions;
    }
    return {};
}

// A pair of table and code without a symbol gives a null string. The table may also be an overlay
// character: '3' with '#' is the green star with overlay 3.
QString symbolName(QChar table, QChar code)
{
    const auto symbol = symbolFor(table, code);
    return symbol ? symbol->displayName() : QString();
}

// One text with its wording in three languages. The expected wordings are fixed strings, but the
// text under test is a function, because the test calls it again after each change of language.
struct Case
{
    const char *what;
    std::function<QString()> text;
    QString english;
    QString german;
    QString chinese;
};

// This table is filled before main runs, when no test has installed a language yet. It may
// therefore hold only the functions: a call written here in place of a lambda would freeze its
// text in the language of that moment, and the German and Chinese comparisons would fail.
const Case cases[] = {
    {"a write's check", writeCheckOfShortCallsign,
     QStringLiteral("Callsigh must be more than three character"),
     QStringLiteral("Das Rufzeichen muss mindestens drei Zeichen haben"),
     QStringLiteral("呼号至少需要三个字符")},
    {"the read's attempt", [] { return sessionTexts::attemptText(7); },
     QStringLiteral("Please restart RQ817......Connection 7/30Times......"),
     QStringLiteral("Bitte RQ817 neu starten ... Verbindungsversuch 7/30 ..."),
     QStringLiteral("请重启 RQ817……连接第 7/30 次……")},
    {"a frequency's advice", [] { return frequencyNoteOf(QStringLiteral("150.0000")); },
     QStringLiteral("Frequency 150.0000 MHz lies outside the 2 m band (144 to 148 MHz)."),
     QStringLiteral("Die Frequenz 150.0000 MHz liegt außerhalb des 2-m-Bands (144 bis 148 MHz)."),
     QStringLiteral("频率 150.0000 MHz 不在 2 米波段内（144 至 148 MHz）。")},
    {"a region's name", [] { return regionsOf(QStringLiteral("144.6400")); },
     QStringLiteral("China, Hong Kong, Taiwan"), QStringLiteral("China, Hongkong, Taiwan"),
     QStringLiteral("中国大陆、香港、台湾")},
    // The angle's name is a word of its own, put into the sentence.
    {"a typed latitude", [] { return latitudeError(QStringLiteral("30 35")); },
     QStringLiteral("The latitude '30 35' gives minutes but no hemisphere: add N or S, or a "
                    "minus sign for the south."),
     QStringLiteral("Die Breite '30 35' nennt Minuten, aber keine Halbkugel: fügen Sie N oder S "
                    "an, oder ein Minuszeichen für den Süden."),
     QStringLiteral("纬度“30 35”给出了分，但没有半球：请加上 N 或 S，或用负号表示南半球。")},
    {"a symbol's name", [] { return symbolName(QLatin1Char('/'), QLatin1Char('>')); },
     QStringLiteral("car"), QStringLiteral("Auto"), QStringLiteral("汽车")},
    {"an overlaid symbol's name", [] { return symbolName(QLatin1Char('3'), QLatin1Char('#')); },
     QStringLiteral("digipeater (green star) with overlay 3"),
     QStringLiteral("Digipeater (grüner Stern) mit Overlay 3"),
     QStringLiteral("数字中继（绿星）（叠加字符 3）")},
};

class CoreTexts : public ::testing::Test
{
protected:
    // The installed language outlasts a single test. GoogleTest runs TearDown even when a failed
    // ASSERT has left the test body early, so the next test starts in English either way.
    void TearDown() override { installLanguage(SourceLanguage); }
};

// Each case goes through English, German, Chinese and English again, calling the same function
// four times.
TEST_F(CoreTexts, SpeakTheInstalledLanguageAndEnglishAsWritten)
{
    for (const Case &c : cases) {
        // The first case relies on the program starting in the source language. Later cases get it
        // from the switch back at the end of the round before.
        EXPECT_EQ(c.text(), c.english) << c.what;
        // ASSERT rather than EXPECT: if the language could not be installed, the comparisons after
        // it would say nothing about the texts. A failure here ends the whole test, with the
        // remaining cases.
        ASSERT_TRUE(installLanguage(QStringLiteral("de")));
        EXPECT_EQ(c.text(), c.german) << c.what;
        ASSERT_TRUE(installLanguage(QStringLiteral("zh_CN")));
        EXPECT_EQ(c.text(), c.chinese) << c.what;
        ASSERT_TRUE(installLanguage(SourceLanguage));
        // The second English check catches a text that was kept from an earlier language instead
        // of being made afresh.
        EXPECT_EQ(c.text(), c.english) << c.what;
    }
}

// A name is found in the language a person reads it in, and in English, which the
// settings files and scripts use whatever the language.
TEST_F(CoreTexts, SymbolsAreFoundByTheirTranslatedAndTheirEnglishNames)
{
    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    // Both words are searched for while German is installed, and they must lead to the same
    // symbol.
    for (const char *word : {"Segelflugzeug", "glider"}) {
        const QVector<AprsSymbol> found = findSymbols({QString::fromUtf8(word)});
        // front() must not be called on an empty list, so the size is asserted first. Exactly one
        // hit also means that the word does not match a second symbol.
        ASSERT_EQ(found.size(), 1) << word;
        EXPECT_EQ(found.front().text(), QStringLiteral("/g")) << word;
        // The English name stays what files and commands take.
        EXPECT_EQ(found.front().name, QStringLiteral("glider")) << word;
    }
}

// The variant is read as in latitudeError. QLatin1String takes one byte as one character, which
// suits the plain ASCII of a position report.
QString positionError(const char *text)
{
    const auto parsed = parsePosition(QLatin1String(text));
    const QString *error = std::get_if<QString>(&parsed);
    return error ? *error : QString();
}

// Builds a result of the given size in which the first values differ and the rest are the same.
// All of them are the callsign, so summaryOf(2, 25) names it twice: "Callsign, Callsign".
QString summaryOf(int differing, int compared)
{
    Verification verification;
    for (int i = 0; i < compared; ++i)
        verification.values.append(
            {Field::Callsign,
             {},
             {},
             i < differing ? VerifiedValue::Result::Differs : VerifiedValue::Result::Same});
    return verification.summary();
}

// The line before a piece of traffic whose beginning was not kept.
QString leftOutLine(qint64 earlier)
{
    // The piece holds the two bytes "ab" and says how many came before them. Of the formatted text
    // only the first line is kept, and from that line the first word is cut off, so that the
    // expected texts can begin at "RX".
    const TrafficLog::Piece piece{0, TrafficLog::Direction::Received, QByteArray("ab"), earlier};
    const QString text = TrafficLog::format(piece);
    return text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 1);
}

// Texts that hold a count read as they always have in English, whatever the count,
// including the fixed forms such as "1 blanks".
TEST_F(CoreTexts, CountsReadInEnglishAsWritten)
{
    // The functions run without a language being installed here, so they speak English. In the
    // blanks case the longitude "11417.5 E" has one blank and the latitude "3035.  N" has two,
    // which gives the "1 blanks" of the expected text.
    const struct
    {
        const char *what;
        std::function<QString()> text;
        QString english;
    } counted[] = {
        {"one value differing", [] { return summaryOf(1, 25); },
         QStringLiteral("1 of 25 values differs: Callsign")},
        {"two values differing", [] { return summaryOf(2, 25); },
         QStringLiteral("2 of 25 values differ: Callsign, Callsign")},
        {"one blank against two", [] { return positionError("!3035.  N/11417.5 Er"); },
         QStringLiteral("The longitude has 1 blanks and the latitude 2: they blank the same "
                        "digits.")},
        {"numbers of a coordinate", [] { return latitudeError(QStringLiteral("1 2 3 4 5")); },
         QStringLiteral("'1 2 3 4 5' has 5 numbers: an angle has degrees, minutes and seconds "
                        "at most. Put a comma between the latitude and the longitude.")},
        {"a text too long",
         [] {
             // Seven letters are one more than the six a callsign may have, the smallest length
             // that is refused as too long.
             return textDomainProblem(Field::Callsign, QString(7, QLatin1Char('A')))
                 .value_or(QString());
         },
         QStringLiteral("must be at most 6 characters long")},
        {"bytes left out", [] { return leftOutLine(1234567); },
         QStringLiteral("RX ... %1 earlier bytes left out").arg(QLocale().toString(1234567))},
        {"one byte left out", [] { return leftOutLine(1); },
         QStringLiteral("RX ... 1 earlier bytes left out")},
    };
    // The expected text for 1234567 bytes takes its number from QLocale, so the case does not
    // depend on how the machine's locale groups digits.
    for (const auto &c : counted)
        EXPECT_EQ(c.text(), c.english) << c.what;
}

} // namespace

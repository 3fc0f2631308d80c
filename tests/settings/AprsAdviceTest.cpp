#include "AprsAdvice.h"
#include "AprsFrequencies.h"
#include "QtPrinters.h"
#include "TrackerSettings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rq817;

namespace {

TrackerSettings factory()
{
    TrackerSettings s;
    putFactoryValues(s);
    return s;
}

QVector<Field> advisedFields(const SettingsControls &s)
{
    QVector<Field> fields;
    for (const Advice &a : adviceFor(s))
        fields.append(a.field);
    return fields;
}

struct AdviceCase
{
    const char *what;
    std::function<void(TrackerSettings &)> change;
    QVector<Field> advised;
    const char *words = ""; // a part of the first advice's text
};

} // namespace

TEST(AprsAdvice, TheFactorySettingsNeedNone)
{
    EXPECT_TRUE(adviceFor(factory()).isEmpty());
}

TEST(AprsAdvice, EachRuleFiresAndKeepsQuiet)
{
    const auto text = [](Field f, const char *value) {
        return [=](TrackerSettings &s) {
            s.setText(f, QString::fromLatin1(value));
        };
    };
    const auto fixedPosition = [](const char *position) {
        return [=](TrackerSettings &s) {
            s.setState(Field::VirtualGps, 1);
            s.setText(Field::VirtualGpsPosition, QString::fromLatin1(position));
        };
    };
    const auto balloon = [](TrackerSettings &s) {
        s.setText(Field::SymbolCode, QStringLiteral("O"));
        s.setText(Field::Ssid, QStringLiteral("11"));
    };
    const AdviceCase cases[] = {
        {"a balloon with WIDE1-1 WIDE2-1", balloon, {Field::DigiPath}, "balloon symbol"},
        {"a balloon with WIDE2-1",
         [&](TrackerSettings &s) {
             balloon(s);
             s.setText(Field::DigiPath, QStringLiteral("WIDE2-1"));
         },
         {}},
        {"a balloon with no path",
         [&](TrackerSettings &s) {
             balloon(s);
             s.setText(Field::DigiPath, QStringLiteral("Non"));
         },
         {}},
        {"high-altitude mode with WIDE1-1",
         [](TrackerSettings &s) { s.setState(Field::HighAltitude, 1); },
         {Field::DigiPath},
         "high-altitude mode"},
        {"high-altitude mode greyed is not on",
         [](TrackerSettings &s) { s.setState(Field::HighAltitude, 2); },
         {}},
        {"three hops", text(Field::DigiPath, "WIDE1-1 WIDE2-2"), {Field::DigiPath}, "3 hops"},
        {"a house with a fill-in hop",
         [](TrackerSettings &s) {
             s.setText(Field::SymbolCode, QStringLiteral("-"));
             s.setText(Field::Ssid, QStringLiteral("0"));
         },
         {Field::DigiPath},
         "fixed station"},
        {"a car with SSID -7",
         text(Field::Ssid, "7"),
         {Field::Ssid},
         "SSID -7 is unusual for a car"},
        {"a symbol with no convention", text(Field::SymbolCode, "#"), {}},
        {"an SSID that is no number", text(Field::Ssid, "x"), {}},
        {"fast rate 10 with Smart", text(Field::TransMode, "Smart"), {Field::FastRate}, "under 60"},
        {"fast rate 60 with Smart+Manual",
         [](TrackerSettings &s) {
             s.setText(Field::TransMode, QStringLiteral("Smart+Manual"));
             s.setText(Field::FastRate, QStringLiteral("60"));
         },
         {}},
        {"fast rate 10 without smart beaconing", text(Field::FastRate, "10"), {}},
        {"a frequency off the band",
         text(Field::Frequency, "433.7750"),
         {Field::Frequency},
         "outside the 2 m band"},
        {"a frequency no region uses",
         text(Field::Frequency, "145.5000"),
         {Field::Frequency},
         "no region's"},
        {"Europe's frequency", text(Field::Frequency, "144.8000"), {}},
        {"a frequency that is no number", text(Field::Frequency, "abc"), {}},
        {"the virtual position's balloon while it is sent",
         fixedPosition("!3035.00N/11417.00EO"),
         {Field::Ssid, Field::DigiPath, Field::VirtualGpsPosition},
         "SSID -9 is unusual for a balloon"},
        // The tracker sends the fixed position's symbol: the factory's is a repeater.
        {"the factory position sent",
         [](TrackerSettings &s) { s.setState(Field::VirtualGps, 1); },
         {Field::VirtualGpsPosition, Field::VirtualGpsPosition},
         "sends the fixed position's symbol /r (repeater), not the Symbol box's /> (car)"},
        {"a balloon in the boxes while the fixed position sends a car",
         [&](TrackerSettings &s) {
             balloon(s);
             fixedPosition("!3035.00N/11417.00E>")(s);
         },
         {Field::Ssid, Field::VirtualGpsPosition},
         "SSID -11 is unusual for a car"},
        {"a fixed position that is none, sent",
         fixedPosition("home"),
         {Field::VirtualGpsPosition},
         "the fixed position is no APRS position"},
        {"a fixed position with course and speed, sent",
         fixedPosition("!3035.00N/11417.00E>088/036"),
         {}},
        // Stream switches and a repeater on a tracker.
        {"symbol code |", text(Field::SymbolCode, "|"), {Field::SymbolCode}, "TNC stream switch"},
        {"symbol code ~ in the fixed position",
         fixedPosition("!3035.00N\\11417.00E~"),
         {Field::VirtualGpsPosition, Field::VirtualGpsPosition},
         "\\~"},
        {"a repeater in the boxes",
         text(Field::SymbolCode, "r"),
         {Field::SymbolCode},
         "marks a repeater"},
        {"restrooms are no repeater",
         [](TrackerSettings &s) {
             s.setText(Field::SymbolTable, QStringLiteral("\\"));
             s.setText(Field::SymbolCode, QStringLiteral("r"));
         },
         {}},
        // A weather station stays put.
        {"a weather station with a fill-in hop",
         [](TrackerSettings &s) {
             s.setText(Field::SymbolCode, QStringLiteral("_"));
             s.setText(Field::Ssid, QStringLiteral("13"));
         },
         {Field::DigiPath},
         "fill-in digipeaters, which serve mobiles; a fixed station (weather station)"},
        {"a weather station with WIDE2-1",
         [](TrackerSettings &s) {
             s.setText(Field::SymbolCode, QStringLiteral("_"));
             s.setText(Field::Ssid, QStringLiteral("13"));
             s.setText(Field::DigiPath, QStringLiteral("WIDE2-1"));
         },
         {}},
        // -8 and -14 are suggestions many pass over.
        {"a truck with SSID -9",
         [](TrackerSettings &s) { s.setText(Field::SymbolCode, QStringLiteral("k")); },
         {Field::Ssid},
         "For a truck the APRS SSID suggestions offer SSID -14; SSID -9 is fine too: it is a "
         "suggestion, not a rule."},
        {"the virtual position's balloon while it is not sent",
         text(Field::VirtualGpsPosition, "!3035.00N/11417.00EO"),
         {}},
    };
    for (const AdviceCase &c : cases) {
        TrackerSettings s = factory();
        c.change(s);
        EXPECT_EQ(advisedFields(s), c.advised) << c.what;
        if (!c.advised.isEmpty()) {
            EXPECT_TRUE(adviceFor(s).front().text.contains(QLatin1String(c.words)))
                << c.what << ": " << qPrintable(adviceFor(s).front().text);
        }
    }
}

TEST(AprsAdvice, AdviceComesInTheOrderOfTheFields)
{
    TrackerSettings s = factory();
    s.setText(Field::Frequency, QStringLiteral("150.0000"));
    s.setText(Field::TransMode, QStringLiteral("Smart"));
    s.setText(Field::DigiPath, QStringLiteral("WIDE1-1 WIDE2-2"));
    s.setText(Field::Ssid, QStringLiteral("5"));
    EXPECT_EQ(advisedFields(s),
              (QVector<Field>{Field::Ssid, Field::DigiPath, Field::FastRate, Field::Frequency}));
}

TEST(AprsFrequencies, TheRegionsListEveryChannelOnceInTheBoxForm)
{
    QStringList seen;
    for (const AprsFrequency &f : aprsFrequencies()) {
        EXPECT_EQ(f.boxText.size(), 8) << qPrintable(f.boxText); // xxx.xxxx
        EXPECT_FALSE(seen.contains(f.boxText)) << qPrintable(f.boxText);
        EXPECT_FALSE(frequencyNote(f.boxText)) << qPrintable(f.boxText);
        seen.append(f.boxText);
    }
    EXPECT_EQ(seen.size(), 11);
    const auto regionsOf = [](const char *mhz) {
        for (const AprsFrequency &f : aprsFrequencies()) {
            if (f.boxText == QLatin1String(mhz))
                return f.regions;
        }
        return QString();
    };
    EXPECT_TRUE(regionsOf("144.3900").contains(QLatin1String("North America")));
    EXPECT_TRUE(regionsOf("144.8000").contains(QLatin1String("Europe")));
    EXPECT_TRUE(regionsOf("145.5700").contains(QLatin1String("Brazil")));
    EXPECT_TRUE(regionsOf("145.8250").contains(QLatin1String("ARISS")));
    EXPECT_TRUE(regionsOf("145.5250").contains(QLatin1String("Thailand")));
}

TEST(AprsFrequencies, NotesNameTheBandAndTheList)
{
    // A channel is one whatever the decimals; the band's ends are inside it.
    for (const char *onList : {"144.39", "144.390", " 144.3900 "})
        EXPECT_FALSE(frequencyNote(QLatin1String(onList))) << onList;
    for (const char *offList : {"144.0000", "148.0000", "144.3950"})
        EXPECT_TRUE(frequencyNote(QLatin1String(offList))->contains(QLatin1String("no region")))
            << offList;
    for (const char *offBand : {"143.9990", "148.0010", "0", "-144.8"})
        EXPECT_TRUE(frequencyNote(QLatin1String(offBand))->contains(QLatin1String("2 m band")))
            << offBand;
    EXPECT_FALSE(frequencyNote(QString()));
}

// A channel reaches as far above its frequency as below: the same distance either way
// gives the same answer, whichever text comes first.
TEST(AprsFrequencies, TheChannelMatchIsSymmetric)
{
    struct Case
    {
        const char *a, *b;
        bool same;
    };
    const Case cases[] = {
        {"144.3900", "144.39", true},    {"144.3904", "144.3900", true},
        {"144.3896", "144.3900", true},  {"144.3905", "144.3900", false},
        {"144.3895", "144.3900", false}, {"145.5250", "145.5254", true},
        {"145.5246", "145.5250", true},  {"145.5255", "145.5250", false},
        {"145.5245", "145.5250", false}, {"abc", "abc", false},
        {"", "144.3900", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sameChannel(QLatin1String(c.a), QLatin1String(c.b)), c.same) << c.a << " " << c.b;
        EXPECT_EQ(sameChannel(QLatin1String(c.b), QLatin1String(c.a)), c.same) << c.b << " " << c.a;
    }
    EXPECT_FALSE(frequencyNote(QStringLiteral("145.5254")));
    EXPECT_FALSE(frequencyNote(QStringLiteral("145.5246")));
    EXPECT_TRUE(frequencyNote(QStringLiteral("145.5255")));
    EXPECT_TRUE(frequencyNote(QStringLiteral("145.5245")));
}

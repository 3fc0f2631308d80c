#include "AprsSymbols.h"
#include "QtPrinters.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

QStringList texts(const QVector<AprsSymbol> &symbols)
{
    QStringList list;
    for (const AprsSymbol &s : symbols)
        list << s.text();
    return list;
}

// Well-known symbols: the code, words its name holds, the word the APRS symbol list
// has for it, and the suggested SSID.
struct Known
{
    const char *code;
    const char *words;
    const char *listWord;
    std::optional<int> ssid;
};

const Known KnownSymbols[] = {
    {"/>", "car", "car", 9},
    {"/k", "truck", "truck", 14},
    {"/[", "human", "human", 7},
    {"/b", "bicycle", "bike", std::nullopt},
    {"/O", "balloon", "balloon", 11},
    {"/-", "house", "house", 0},
    {"/#", "digi", "digi", std::nullopt},
    {"/r", "repeater", "repeater", std::nullopt},
    {"/'", "aircraft", "aircraft", 11},
    {"/Y", "yacht", "yacht", 8},
    {"/v", "van", "van", 9},
    {"/u", "18 wheeler", "wheeler", 14},
    {"/j", "jeep", "jeep", 9},
    {"/R", "recreational vehicle", "vehicle", 8},
    {"/_", "weather", "weather", 13},
    {"/s", "ship", "ship", 8},
    {"\\O", "rocket", "rocket", 11},
    {"\\-", "HF house", "HF", 0},
};

} // namespace

TEST(AprsSymbols, bothTablesHoldEveryCodeOnce)
{
    for (const QChar table : {QLatin1Char('/'), QLatin1Char('\\')}) {
        QSet<QChar> codes;
        for (const AprsSymbol &s : aprsSymbols()) {
            if (s.table != table)
                continue;
            EXPECT_GE(s.code, QLatin1Char('!'));
            EXPECT_LE(s.code, QLatin1Char('~'));
            EXPECT_FALSE(s.name.isEmpty()) << s.text().toStdString();
            codes.insert(s.code);
        }
        EXPECT_EQ(codes.size(), 94) << QString(table).toStdString();
    }
    EXPECT_EQ(aprsSymbols().size(), 2 * 94);
}

TEST(AprsSymbols, knownSymbolsByCodeAndByName)
{
    for (const Known &k : KnownSymbols) {
        const QString code = QString::fromLatin1(k.code);
        const auto symbol = symbolFor(code[0], code[1]);
        ASSERT_TRUE(symbol) << k.code;
        EXPECT_TRUE(symbol->name.contains(QLatin1String(k.words), Qt::CaseInsensitive))
            << k.code << ": " << symbol->name.toStdString();
        EXPECT_EQ(symbol->ssid, k.ssid) << k.code;
        EXPECT_TRUE(
            texts(findSymbols(QString::fromLatin1(k.words).split(QLatin1Char(' ')))).contains(code))
            << k.words;
    }
}

TEST(AprsSymbols, anOverlayNamesTheAlternateSymbol)
{
    const auto overlaid = symbolFor(QLatin1Char('3'), QLatin1Char('>'));
    ASSERT_TRUE(overlaid);
    EXPECT_EQ(overlaid->text(), QStringLiteral("3>"));
    EXPECT_EQ(overlaid->name, symbolFor(QLatin1Char('\\'), QLatin1Char('>'))->name +
                                  QStringLiteral(" with overlay 3"));
    EXPECT_EQ(overlaid->ssid, 9);
    EXPECT_TRUE(symbolFor(QLatin1Char('Z'), QLatin1Char('a')));
    // Neither a table nor an overlay, or no code.
    for (const auto &[table, code] : {std::pair{'a', '>'}, {'&', '>'}, {'/', ' '}, {'\\', '\x7f'}})
        EXPECT_FALSE(symbolFor(QLatin1Char(table), QLatin1Char(code))) << table << code;
}

// The overlays the list names have their own names; the others name the symbol under them.
TEST(AprsSymbols, namedOverlaysHaveTheirOwnNames)
{
    const struct
    {
        const char *code;
        const char *name;
        std::optional<int> ssid;
    } cases[] = {
        {"R&", "receive-only IGate", 10},
        {"Ss", "search and rescue boat", 8},
        {"E0", "EchoLink node", 10},
        {"9A", "mobile DTMF user", std::nullopt},
        {"I0", "IRLP repeater", 10},
        {"1#", "WIDE1-1 digipeater", std::nullopt},
        {"Tu", "tanker truck", 14},
        {"D^", "drone", 11},
        {"4&", "gateway (IGate) with overlay 4", 10},
    };
    for (const auto &c : cases) {
        const auto symbol = symbolFor(QLatin1Char(c.code[0]), QLatin1Char(c.code[1]));
        ASSERT_TRUE(symbol) << c.code;
        EXPECT_EQ(symbol->name, QLatin1String(c.name)) << c.code;
        EXPECT_EQ(symbol->displayName(), QLatin1String(c.name)) << c.code;
        EXPECT_EQ(symbol->ssid, c.ssid) << c.code;
    }
    QSet<QString> seen;
    for (const AprsSymbol &s : namedOverlays()) {
        EXPECT_FALSE(seen.contains(s.text())) << s.text().toStdString();
        seen.insert(s.text());
    }
}

// Every overlay named here is on direwolf's copy of the overlay list, where it is installed.
TEST(AprsSymbols, namedOverlaysAreOnTheOverlayList)
{
    QFile file(QStringLiteral("/usr/share/direwolf/symbols-new.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "direwolf's symbols-new.txt is not installed";
    // "R& = Receive only IGate", "1# - WIDE1-1 digipeater".
    const QRegularExpression row(QStringLiteral(R"(^([0-9A-Z]\S)\s+[=-] )"));
    QSet<QString> listed;
    while (!file.atEnd()) {
        if (const auto m = row.match(QString::fromLatin1(file.readLine())); m.hasMatch())
            listed.insert(m.captured(1));
    }
    ASSERT_GT(listed.size(), 100);
    for (const AprsSymbol &s : namedOverlays())
        EXPECT_TRUE(listed.contains(s.text())) << s.text().toStdString();
}

TEST(AprsSymbols, searchNeedsEveryWordAndKeepsTableOrder)
{
    const struct
    {
        QStringList words;
        QStringList found;
    } cases[] = {
        {{QStringLiteral("TRUCK")},
         {QStringLiteral("/f"), QStringLiteral("/k"), QStringLiteral("/t"), QStringLiteral("/u"),
          QStringLiteral("\\u")}},
        {{QStringLiteral("truck"), QStringLiteral("wheeler")}, {QStringLiteral("/u")}},
        {{QStringLiteral("/>")}, {QStringLiteral("/>")}},
        {{QStringLiteral("\\>")}, {QStringLiteral("\\>")}},
        {{QStringLiteral("/K")}, {QStringLiteral("/K")}},
        {{QStringLiteral("balloon"), QStringLiteral("car")}, {}},
        {{QStringLiteral("nosuchthing")}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(findSymbols(c.words)), c.found) << c.words.join(' ').toStdString();

    // A code alone is either table's, in its own case; names match in any case.
    const QStringList k = texts(findSymbols({QStringLiteral("k")}));
    EXPECT_TRUE(k.contains(QStringLiteral("/k")) && k.contains(QStringLiteral("\\k")));
    EXPECT_FALSE(k.contains(QStringLiteral("/K"))); // school
    EXPECT_TRUE(k.contains(QStringLiteral("\\K"))); // Kenwood handheld
    EXPECT_EQ(findSymbols({}).size(), aprsSymbols().size());
}

// The names agree with direwolf's copy of the APRS symbol list, where it is installed:
// the well-known symbols on their key word, and as many codes named.
TEST(AprsSymbols, agreesWithDirewolfsSymbolList)
{
    QFile file(QStringLiteral("/usr/share/direwolf/symbolsX.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "direwolf's symbolsX.txt is not installed";
    // A line of the table, the primary symbol in 26 columns, then the alternate:
    // "/> MV  CAR            (SSID-9)   \>  NV# OVERLAYED CARs & Vehicles".
    const QRegularExpression row(QStringLiteral(R"(^(/.) \S\S  (.{26})(\\.)\s+\S+\s*(.*?)\s*$)"));
    QHash<QString, QString> theirs;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        if (const auto m = row.match(line); m.hasMatch()) {
            theirs.insert(m.captured(1), m.captured(2).trimmed());
            theirs.insert(m.captured(3), m.captured(4));
        }
    }
    ASSERT_EQ(theirs.size(), 2 * 94);
    for (const Known &k : KnownSymbols) {
        EXPECT_TRUE(theirs.value(QLatin1String(k.code))
                        .contains(QLatin1String(k.listWord), Qt::CaseInsensitive))
            << k.code << ": " << theirs.value(QLatin1String(k.code)).toStdString();
    }
    // What the list leaves blank is unassigned here.
    int blank = 0;
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it) {
        if (!it.value().isEmpty())
            continue;
        ++blank;
        EXPECT_EQ(symbolFor(it.key()[0], it.key()[1])->name, QStringLiteral("unassigned"))
            << it.key().toStdString();
    }
    EXPECT_EQ(blank, 4);
}

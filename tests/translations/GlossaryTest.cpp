// Each shipped language says every glossary term with its one agreed word, in the
// window's texts, the man pages and the desktop entry alike.
#include "GlossaryCheck.h"
#include "Language.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::glossary;

namespace {

// Reads the whole file as UTF-8. The error is written only when opening fails and is never cleared
// on success, so a caller can pass one string through several reads, as long as it checks it
// before going on.
QString readFileText(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        // A null string is returned with the error set, so the error, not the text, tells a failed
        // read from an empty file.
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Columns are separated by real tabs, while the doubled backslash leaves \w for the regular
// expression. The last row has an empty match column and a term that holds another row's term,
// path, which the cases below rely on.
const QString FixtureGlossary = QStringLiteral("term\ttranslation\tmatch\tnote\n"
                                               "digipeater\tдигипитер\tдигипитер\\w*\t\n"
                                               "beacon\tмаяк\tмаяк\\w*\t\n"
                                               "path\tпуть\t(путь|пут[иья]\\w*)\t\n"
                                               "Digi Path\tDigi Path\t\t\n");

// Parses the fixture afresh on each call. EXPECT is used because the ASSERT macros return without
// a value and so can't stand in a function that returns rows.
std::vector<Row> fixtureRows()
{
    QStringList errors;
    const std::vector<Row> rows = parseGlossary(FixtureGlossary, &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    return rows;
}

// The terms a message breaks, for a .ts message made of the given parts.
QStringList brokenTerms(const QString &source, const QStringList &translations,
                        const QString &translatorComment = {})
{
    // The message's start tag is left open here, so that the plural attribute can still be added
    // before the closing bracket.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" "
                                 "language=\"ru\"><context><name>Fixture</name><message");
    // More than one translation makes the message a plural, which needs both this attribute and
    // the numerusform elements below.
    if (translations.size() > 1)
        xml += QStringLiteral(" numerus=\"yes\"");
    // Escaping keeps the XML well formed: "&Beacon now" is written as "&amp;Beacon now" and comes
    // back from the parser with its mnemonic mark.
    xml += QStringLiteral("><source>%1</source>").arg(source.toHtmlEscaped());
    if (!translatorComment.isEmpty())
        xml += QStringLiteral("<translatorcomment>%1</translatorcomment>")
                   .arg(translatorComment.toHtmlEscaped());
    if (translations.size() > 1) {
        xml += QStringLiteral("<translation>");
        for (const QString &form : translations)
            xml += QStringLiteral("<numerusform>%1</numerusform>").arg(form.toHtmlEscaped());
        xml += QStringLiteral("</translation>");
    } else {
        // value(0) gives an empty string for an empty list, where at(0) would be out of range.
        xml += QStringLiteral("<translation>%1</translation>")
                   .arg(translations.value(0).toHtmlEscaped());
    }
    xml += QStringLiteral("</message></context></TS>");

    QString error;
    const std::vector<Message> messages = parseTs(xml, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(messages.size(), 1u);
    QStringList terms;
    // The temporary rows are gone once the loop's range is made. That does no harm, as each
    // Violation holds its own strings and message rather than references to a row.
    for (const Violation &v : check(fixtureRows(), messages))
        terms << v.term;
    return terms;
}

// One message and the terms it is expected to break. An empty list of broken terms means the
// message keeps to the glossary; the lists are compared in order.
struct GlossaryCase
{
    const char *what;
    const char *source;
    QStringList translations;
    const char *translatorComment;
    QStringList broken;
};

TEST(GlossaryCheck, FindsATermTranslatedWithAnotherWord)
{
    const auto ru = [](const char *text) {
        return QString::fromUtf8(text);
    };
    // Two examples of the marks being dropped: "Ма&як" is read as "Маяк" and holds the agreed
    // word, while "Сигнал (&B)" is read as "Сигнал (B)" and breaks beacon. In the line break case
    // "Digi\nPath" counts as Digi Path, and its second word is not also held against the path row,
    // although the translation has no "путь".
    const GlossaryCase cases[] = {
        {"an inflected form",
         "No digipeater heard it.",
         {ru("Ни один дигипитер не слышал.")},
         "",
         {}},
        {"an inflected form in another case",
         "Sent by the digipeater.",
         {ru("Передано дигипитером.")},
         "",
         {}},
        {"the agreed word missing",
         "No digipeater heard it.",
         {ru("Ни один ретранслятор.")},
         "",
         {QStringLiteral("digipeater")}},
        {"a mnemonic in the English", "&Beacon now", {ru("Маяк сейчас")}, "", {}},
        {"a mnemonic inside the agreed word", "&Beacon now", {ru("Ма&як сейчас")}, "", {}},
        {"a mnemonic in brackets",
         "&Beacon now",
         {ru("Сигнал (&B)")},
         "",
         {QStringLiteral("beacon")}},
        {"a term only as part of a longer word",
         "Beaconing at the pathway",
         {ru("Передача у тропы")},
         "",
         {}},
        {"a two-word term across a line break",
         "Set the Digi\nPath first.",
         {ru("Сначала задайте Digi Path.")},
         "",
         {}},
        {"a two-word term, one word missing",
         "Set the Digi Path first.",
         {ru("Сначала задайте путь.")},
         "",
         {QStringLiteral("Digi Path")}},
        {"a term inside a longer term and on its own",
         "The Digi Path sets the path.",
         {ru("Digi Path задаёт маршрут.")},
         "",
         {QStringLiteral("path")}},
        {"a skip for that term",
         "Choose a path for the file.",
         {ru("Выберите папку.")},
         "glossary-skip: path (the file's folder, not the digipeater path)",
         {}},
        {"a skip for another term",
         "A beacon on the path.",
         {ru("Сигнал на пути.")},
         "glossary-skip: path (sense)",
         {QStringLiteral("beacon")}},
        {"every plural form holds the word",
         "%n beacons of the digipeater",
         {ru("%n маяк дигипитера"), ru("%n маяка дигипитера"), ru("%n маяков дигипитера")},
         "",
         {}},
        {"one plural form misses it",
         "%n beacons of the digipeater",
         {ru("%n маяк дигипитера"), ru("%n маяка ретранслятора"), ru("%n маяков дигипитера")},
         "",
         {QStringLiteral("digipeater")}},
    };
    for (const GlossaryCase &c : cases) {
        // An empty translator comment adds no element to the XML, so most cases are parsed without
        // one.
        EXPECT_EQ(brokenTerms(QString::fromUtf8(c.source), c.translations,
                              QString::fromUtf8(c.translatorComment)),
                  c.broken)
            << c.what;
    }
}

TEST(GlossaryCheck, ReadsPoEntriesWithTheirTranslatorComments)
{
    // Five entries of which two count: the header has an empty msgid, one entry is fuzzy and the
    // last has no translation. The first counted entry is split over several quoted lines.
    const QString po = QString::fromUtf8(
        "msgid \"\"\nmsgstr \"\"\n\"Language: ru\\n\"\n\n"
        "#. type: Plain text\n#: page.1:3\nmsgid \"Every \"\n\"digipeater \\\"hears\\\" it\"\n"
        "msgstr \"Каждый \"\n\"ретранслятор слышит\"\n\n"
        "# glossary-skip: digipeater (the name of a program here)\n"
        "msgid \"the digipeater program\"\nmsgstr \"программа digi\"\n\n"
        "#, fuzzy\nmsgid \"a digipeater\"\nmsgstr \"ретранслятор\"\n\n"
        "msgid \"no digipeater yet\"\nmsgstr \"\"\n");
    const std::vector<Message> messages = parsePo(po);
    // Fatal, because front() on an empty vector below would be undefined.
    ASSERT_EQ(messages.size(), 2u);
    // The quoted pieces are joined without anything between them, and \" becomes a plain quotation
    // mark.
    EXPECT_EQ(messages.front().english, QStringLiteral("Every digipeater \"hears\" it"));
    const std::vector<Violation> violations = check(fixtureRows(), messages);
    // Neither translation holds "дигипитер", but the second entry's comment skips the term, so
    // only the first is left.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations.front().message.where, QStringLiteral("page.1:3"));
}

TEST(GlossaryCheck, RefusesAGlossaryItCannotUse)
{
    // Each text has a single fault and must give exactly one error. The last match, "(маяк", opens
    // a group that is never closed.
    const struct
    {
        const char *what;
        const char *tsv;
    } cases[] = {
        {"no header", "digipeater\tдигипитер\t\t\n"},
        {"a row without a translation", "term\ttranslation\tmatch\tnote\nbeacon\t\t\t\n"},
        {"a match that is no expression",
         "term\ttranslation\tmatch\tnote\nbeacon\tмаяк\t(маяк\t\n"},
    };
    for (const auto &c : cases) {
        QStringList errors;
        parseGlossary(QString::fromUtf8(c.tsv), &errors);
        EXPECT_EQ(errors.size(), 1) << c.what;
    }
}

// Names the language, both words, the file and the place, then sets the English beside the
// translation, with plural forms parted by a bar.
std::string describeViolation(const QString &language, const Violation &v, const QString &file)
{
    // All values go into a single arg() call, which replaces the marks in one pass. With chained
    // calls, a %1 or %2 inside a message's own text would be filled in by a later value.
    return QStringLiteral("%1: \"%2\" is not said as \"%3\" in %4, %5:\n  English: %6\n  %1: %7")
        .arg(language, v.term, v.agreed, file, v.message.where, v.message.english,
             v.message.translations.join(QStringLiteral(" | ")))
        .toStdString();
}

// The parameter is a language code, so each language passes or fails as a test of its own.
class Glossary : public ::testing::TestWithParam<QString>
{
};

TEST_P(Glossary, IsKeptInEveryTranslationFile)
{
    const QString language = GetParam();
    // Shared by every read below; each use is followed by a fatal check, so an error can't be
    // carried into the next file.
    QString error;
    const QString tsv =
        readFileText(QStringLiteral(RQ817_GLOSSARY_DIR "/%1.tsv").arg(language), &error);
    ASSERT_TRUE(error.isEmpty()) << language.toStdString()
                                 << " has no glossary: " << error.toStdString();
    QStringList errors;
    const std::vector<Row> rows = parseGlossary(tsv, &errors);
    ASSERT_TRUE(errors.isEmpty()) << language.toStdString() << "'s glossary: "
                                  << errors.join(QStringLiteral("; ")).toStdString();
    // Without rows check() would have nothing to look for, and the test would pass without
    // comparing anything.
    ASSERT_FALSE(rows.empty()) << language.toStdString() << "'s glossary has no rows";

    const QString ts = QStringLiteral(RQ817_TRANSLATIONS_DIR "/rq817_%1.ts").arg(language);
    // The read is an argument, so it finishes before parseTs starts, and both report through the
    // same string.
    const std::vector<Message> window = parseTs(readFileText(ts, &error), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // ADD_FAILURE doesn't end the test, so one run lists every violation, here and in the .po
    // files.
    for (const Violation &v : check(rows, window))
        ADD_FAILURE() << describeViolation(language, v, QFileInfo(ts).fileName());

    for (const char *folder : {"man", "desktop"}) {
        const QString po =
            QStringLiteral(RQ817_PO_DIR "/%1/%2.po").arg(QLatin1String(folder), language);
        // parsePo has no error of its own to report, so an error here comes from reading the file.
        const std::vector<Message> entries = parsePo(readFileText(po, &error));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        for (const Violation &v : check(rows, entries))
            ADD_FAILURE() << describeViolation(
                language, v, QStringLiteral("po/%1/%2.po").arg(QLatin1String(folder), language));
    }
}

// The code becomes the end of the test's name, where only letters, digits and underscores are
// allowed: zh_CN fits, zh-CN would not.
INSTANTIATE_TEST_SUITE_P(Shipped, Glossary, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace

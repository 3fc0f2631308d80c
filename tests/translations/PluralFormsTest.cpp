// A text that holds a count says it in the form the reader's language gives that
// count: Russian has one form for 1 and 21, another for 2 to 4, a third for 5 to 20.
#include "PluralForms.h"
#include "Language.h"
#include "Verification.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

const QString RussianTs = QStringLiteral(RQ817_TRANSLATIONS_DIR "/rq817_ru.ts");
// 21 is there beside 1 to catch a rule that gives the first form to 1 alone.
constexpr int Counts[] = {1, 2, 5, 21};

// A message as the .ts file has it. Context, source and comment together are the key that
// translate() looks up, so all three must be kept unchanged.
struct PluralMessage
{
    QString context;
    QString source;
    QString comment;
    // In file order; the index is what russianPluralForm() returns for a count.
    QStringList forms;
};

// Collects the messages that have numerusform elements and leaves out the others. A file that
// can't be opened gives an empty list, which the caller must treat as a failure.
std::vector<PluralMessage> pluralMessages(const QString &path)
{
    std::vector<PluralMessage> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString context;
    PluralMessage message;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // A message is complete only at its end tag, since its forms come after its source. One
        // without forms is dropped, and the next start tag resets the fields.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            if (!message.forms.isEmpty())
                found.push_back(message);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The context's name stands before its messages, so it is kept outside the message and
        // copied into each one that follows.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = {context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            message.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("numerusform"))
            message.forms << xml.readElementText();
    }
    return found;
}

class PluralForms : public ::testing::Test
{
protected:
    // The installed language belongs to the whole application. TearDown runs after a failed ASSERT
    // too, so Russian never leaks into the next test.
    void TearDown() override { installLanguage(SourceLanguage); }
};

// Every count of the Russian translation, as the installed translation picks its form.
TEST_F(PluralForms, RussianGivesEachCountItsForm)
{
    const std::vector<PluralMessage> messages = pluralMessages(RussianTs);
    ASSERT_FALSE(messages.empty()) << "rq817_ru.ts has no plural forms";
    ASSERT_TRUE(installLanguage(QStringLiteral("ru")));
    for (const PluralMessage &m : messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        // Fatal, because at() below needs all three forms.
        ASSERT_EQ(m.forms.size(), 3) << where;
        // These arrays must outlive the translate() calls, which are given pointers into them.
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        const QByteArray comment = m.comment.toUtf8();
        for (const int n : Counts) {
            QString expected = m.forms.at(russianPluralForm(n));
            // Fills in the count as translate() does: %Ln in the default locale's digits, %n in
            // plain ones. Other marks such as %1 stay in both texts.
            expected.replace(QLatin1String("%Ln"), QLocale().toString(n))
                .replace(QLatin1String("%n"), QString::number(n));
            // A message without a comment is looked up with a null pointer, meaning no
            // disambiguation.
            EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData(),
                                                  comment.isEmpty() ? nullptr : comment.constData(),
                                                  n),
                      expected)
                << where << " for " << n;
        }
    }
}

// A verify's summary, one sentence for one differing value and one for more, each
// with its forms.
TEST_F(PluralForms, AVerifysSummaryCountsTheValuesThatDiffer)
{
    // Must be larger than the largest of Counts, so that every round also has values that are the
    // same.
    constexpr int Compared = 25;
    for (const int n : Counts) {
        Verification verification;
        // The first n values differ and the rest agree: for 21, that is 21 differing and 4 the
        // same.
        for (int i = 0; i < Compared; ++i)
            verification.values.append(
                {Field::Callsign, QStringLiteral("AB1CD"), QStringLiteral("AB1CD"),
                 i < n ? VerifiedValue::Result::Differs : VerifiedValue::Result::Same});
        // The round before left Russian installed, so English has to be put back first.
        ASSERT_TRUE(installLanguage(SourceLanguage));
        // English keeps its two sentences: "1 of 25 values differs", "2 of 25 values differ".
        EXPECT_TRUE(verification.summary().startsWith(
            QStringLiteral("%1 of 25 values %2: ").arg(n).arg(n == 1 ? "differs" : "differ")))
            << verification.summary().toStdString();

        // The source follows the English split, not the Russian one: 21 looks up the "differ"
        // sentence but takes the same Russian form as 1.
        const QString source = n == 1 ? QStringLiteral("%n of %1 values differs: %2")
                                      : QStringLiteral("%n of %1 values differ: %2");
        const QStringList forms = pluralForms(RussianTs, QStringLiteral("Verification"), source);
        ASSERT_EQ(forms.size(), 3)
            << "no Russian plural forms of \"" << source.toStdString() << '"';
        ASSERT_TRUE(installLanguage(QStringLiteral("ru")));
        const QString said = verification.summary();
        // Only the part with the count is compared, as the summary goes on to fill in the rest of
        // the sentence.
        EXPECT_TRUE(said.contains(countWords(forms.at(russianPluralForm(n)), n)))
            << n << ": " << said.toStdString();
        // None of the counts contains the digits 25, so finding them shows that the total was
        // filled in.
        EXPECT_TRUE(said.contains(QString::number(Compared))) << said.toStdString();
    }
}

} // namespace

// Chinese and Japanese prose takes full-width punctuation (：，？（）); values and codes
// keep ASCII. A mark is prose's where it touches a Chinese character or kana; the
// bracketed mnemonic "(&R)" is written half-width by custom, and a command's syntax
// (Position=纬度,经度) is typed as it stands.
#include "GlossaryCheck.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

// The half-width marks in a text that belong to its prose.
QStringList halfWidthInProse(const QString &text)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&[^)]\\)"));
    static const QRegularExpression assignment(QStringLiteral("\\S*=\\S*"));
    static const QRegularExpression mark(
        QStringLiteral("(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}])[,:?()]|"
                       "[,:?()](?=[\\p{Han}\\p{Hiragana}\\p{Katakana}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString plain = text;
    plain.replace(mnemonic, QStringLiteral(" ")).replace(assignment, QStringLiteral(" "));
    QStringList found;
    for (auto it = mark.globalMatch(plain); it.hasNext();) {
        const auto match = it.next();
        found << plain.mid(std::max<qsizetype>(0, match.capturedStart() - 3), 7);
    }
    return found;
}

TEST(FullWidthPunctuation, IsToldFromValuesAndCodes)
{
    const struct
    {
        const char *text;
        bool prose;
    } cases[] = {
        {"纬度:", true},           {"纬度：%1", false},
        {"符号(%1)", true},        {"频率 150.0000 MHz 不在 2 米波段内（144 至 148 MHz）。", false},
        {"读取(&R)", false},       {"路径 WIDE1-1,WIDE2-1", false},
        {"%1: %2", false},         {"或 Position=纬度,经度（如 30.5,114.2）", false},
        {"よろしいですか?", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!halfWidthInProse(QString::fromUtf8(c.text)).isEmpty(), c.prose) << c.text;
}

class FullWidthPunctuationOf : public ::testing::TestWithParam<const char *>
{
};

TEST_P(FullWidthPunctuationOf, IsUsedInProse)
{
    QFile file(
        QStringLiteral(RQ817_TRANSLATIONS_DIR "/rq817_%1.ts").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    QString error;
    const auto messages = glossary::parseTs(QString::fromUtf8(file.readAll()), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const glossary::Message &m : messages) {
        for (const QString &translation : m.translations) {
            const QStringList found = halfWidthInProse(translation);
            EXPECT_TRUE(found.isEmpty())
                << GetParam() << ", " << m.where.toStdString() << ": half-width marks in \""
                << found.join(QStringLiteral("\", \"")).toStdString() << "\" of \""
                << translation.left(80).toStdString() << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FullWidthPunctuationOf, ::testing::Values("zh_CN", "ja"));

} // namespace

// Every shipped language has every text of the sources, finished, with the same
// placeholders; lupdate, run on a scratch copy, finds no text the files lack.
#include "Language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace rq817;

namespace {

struct Message
{
    // One text, or for a text with a count one form per plural form of the language.
    QStringList forms;
    bool finished = true;
};

// The messages of a .ts file by context and source; what is wrong with the file
// itself (unreadable, malformed) in `error`.
using Messages = std::map<std::pair<QString, QString>, Message>;

Messages readTs(const QString &path, QString *error)
{
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            Message message;
            QString text;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement &&
                         xml.name() == QLatin1String("numerusform"))
                    message.forms.append(xml.readElementText());
                else if (token == QXmlStreamReader::EndElement &&
                         xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.forms.isEmpty())
                message.forms.append(text);
            message.finished =
                type.isEmpty() && std::none_of(message.forms.cbegin(), message.forms.cend(),
                                               [](const QString &form) { return form.isEmpty(); });
            // Texts no longer in the sources are not shipped: they do not count.
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                messages[{context, source}] = message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString tsFile(const QString &language)
{
    return QStringLiteral(RQ817_TRANSLATIONS_DIR "/rq817_%1.ts").arg(language);
}

// %1 to %99 and a count's %n (%Ln), each as many times as it stands: a translation
// that loses one shows a literal %1, or the wrong value in its place.
std::multiset<QString> placeholders(const QString &text)
{
    std::multiset<QString> found;
    static const QRegularExpression marker(QStringLiteral("%[1-9][0-9]?|%L?n"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

qsizetype indentation(const QString &text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

std::string where(const std::pair<QString, QString> &key)
{
    return (key.first + QStringLiteral(": \"") + key.second.left(60) + QLatin1Char('"'))
        .toStdString();
}

class TranslationFile : public ::testing::TestWithParam<QString>
{
};

TEST_P(TranslationFile, HasEveryTextFinishedWithItsPlaceholders)
{
    QString error;
    const Messages messages = readTs(tsFile(GetParam()), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(messages.empty());
    for (const auto &[key, message] : messages) {
        EXPECT_TRUE(message.finished) << "unfinished: " << where(key);
        for (const QString &form : message.forms) {
            EXPECT_EQ(placeholders(form), placeholders(key.second)) << where(key);
            // A line break at the end is how a line of output ends; a translation
            // without it runs two lines together.
            EXPECT_EQ(form.endsWith(QLatin1Char('\n')), key.second.endsWith(QLatin1Char('\n')))
                << where(key);
            // Leading blanks indent a line under the one before it.
            EXPECT_EQ(indentation(form), indentation(key.second)) << where(key);
        }
    }
}

TEST_P(TranslationFile, LacksNoTextOfTheSources)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString copy = scratch.filePath(QStringLiteral("copy.ts"));
    ASSERT_TRUE(QFile::copy(tsFile(GetParam()), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.start(QStringLiteral(RQ817_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral(RQ817_SOURCE_DIR),
                   QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QString error;
    const Messages shipped = readTs(tsFile(GetParam()), &error);
    const Messages current = readTs(copy, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const auto &[key, message] : current) {
        EXPECT_TRUE(shipped.count(key)) << "not in the .ts: " << where(key);
        EXPECT_TRUE(message.finished) << "unfinished: " << where(key);
    }
    // A text the sources no longer hold would be shipped for nothing.
    for (const auto &[key, message] : shipped)
        EXPECT_TRUE(current.count(key)) << "no longer in the sources: " << where(key);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationFile, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace

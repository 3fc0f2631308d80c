#pragma once
// The plural forms a shipped .ts file gives a message, and the words a count is said
// with in one of them: what a test looks for in a text made with that count.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace rq817::test {

// The <numerusform>s of the message (context, source) in the .ts file; none when the
// message is missing or has no plural forms there.
inline QStringList pluralForms(const QString &tsFile, const QString &context, const QString &source)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString currentContext;
    bool wanted = false;
    QStringList forms;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            currentContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            wanted = currentContext == context && xml.readElementText() == source;
        else if (wanted && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
    }
    return forms;
}

// Russian's form for a count: one for 1, 21, 31...; few for 2-4, 22-24...; many else.
inline int russianPluralForm(int n)
{
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20))
        return 1;
    return 2;
}

// The words around %n in a form, up to the other placeholders, with the count put in:
// what the text made from that form holds whatever fills the rest. The counts tested
// are below 1000, which %Ln writes as %n does.
inline QString countWords(const QString &form, int n)
{
    static const QRegularExpression other(QStringLiteral("%[1-9][0-9]?"));
    QString text = form;
    text.replace(QLatin1String("%Ln"), QLatin1String("%n"));
    const qsizetype at = text.indexOf(QLatin1String("%n"));
    if (at < 0)
        return {};
    qsizetype start = 0;
    qsizetype end = text.size();
    for (auto it = other.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedEnd() <= at)
            start = match.capturedEnd();
        else if (match.capturedStart() > at && match.capturedStart() < end)
            end = match.capturedStart();
    }
    QString words = text.mid(start, end - start);
    words.replace(QLatin1String("%n"), QString::number(n));
    return words;
}

} // namespace rq817::test

/*
 * Checks that translations use the words a glossary lays down. The glossary's lines become rows
 * with two patterns, one for the English term and one for its translation; a .ts or .po file
 * becomes a list of messages; and the check looks for each row's term in the English and, where it
 * stands, for the match in the translations. Both file readers leave out texts that are empty or
 * marked as not finished, so these raise no violation. The functions share no state, and the
 * caller hands the results of one to the next.
 */
#include "GlossaryCheck.h"

#include <QXmlStreamReader>

namespace rq817::glossary {
namespace {

// The Unicode option makes \w cover letters such as "ü". Without it a term would seem to end in
// the middle of a word, just before such a letter.
constexpr auto Options =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// The term as a whole word or words: "SSID" is not found in "SSIDs", nor "path" in
// "paths"; a blank in the term stands for any run of blanks or a line break.
QRegularExpression termPattern(const QString &term)
{
    // The term is split before it is escaped, since escaping would also turn its blanks into
    // literal ones. An empty term would give a pattern that can match without any text;
    // parseGlossary turns such rows away first.
    QStringList words = term.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words)
        word = QRegularExpression::escape(word);
    // Lookarounds are used in place of \b, which would want a letter after a term that ends in a
    // full stop. They take up no characters, so the span of a match is exactly the term, and check
    // compares those spans.
    return QRegularExpression(QStringLiteral("(?<!\\w)") + words.join(QStringLiteral("\\s+")) +
                                  QStringLiteral("(?!\\w)"),
                              Options);
}

} // namespace

// Bad rows are reported and left out while the good ones are kept, so one run shows all the faulty
// lines. Errors are added to the caller's list, which is not cleared first.
std::vector<Row> parseGlossary(const QString &tsv, QStringList *errors)
{
    std::vector<Row> rows;
    const QStringList lines = tsv.split(QLatin1Char('\n'));
    // Trimming lets a header with a carriage return pass. An empty file splits into one empty line
    // and fails here too.
    if (lines.isEmpty() ||
        lines.front().trimmed() != QStringLiteral("term\ttranslation\tmatch\tnote")) {
        errors->append(QStringLiteral("the first line is not the header "
                                      "\"term<TAB>translation<TAB>match<TAB>note\""));
        return rows;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Only the carriage return is cut off. Trimming the whole line would also remove a leading
        // tab, and the translation would then slide into the place of a missing term.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        const QString number = QStringLiteral("line %1: ").arg(i + 1);
        // The size is tested first, because at() must not be asked for a cell that is not there.
        // The match and the note may be missing.
        if (cells.size() < 2 || cells.at(0).trimmed().isEmpty() ||
            cells.at(1).trimmed().isEmpty()) {
            errors->append(number + QStringLiteral("a row needs a term and a translation"));
            continue;
        }
        Row row;
        row.term = cells.at(0).trimmed();
        row.translation = cells.at(1).trimmed();
        const QString match = cells.size() > 2 ? cells.at(2).trimmed() : QString();
        row.inEnglish = termPattern(row.term);
        // An empty match cell stands for the translation itself, escaped so that its punctuation
        // is literal. The pattern has no word boundaries, unlike the term's, so "Breite" is also
        // found in "Breitengrad".
        row.inTranslation = QRegularExpression(
            match.isEmpty() ? QRegularExpression::escape(row.translation) : match, Options);
        // Only a pattern written in the match cell can fail here, as escaped text is always a
        // valid expression.
        if (!row.inTranslation.isValid()) {
            errors->append(number +
                           QStringLiteral("the match of \"%1\" is no regular expression: %2")
                               .arg(row.term, row.inTranslation.errorString()));
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

// Reads the file token by token and gathers one message at a time. On broken XML the messages
// completed so far are still returned, and the error is set; otherwise the error is left as it
// was, so the caller should pass it in empty.
std::vector<Message> parseTs(const QString &text, QString *error)
{
    std::vector<Message> messages;
    QXmlStreamReader xml(text);
    QString context;
    Message message;
    bool shipped = false;
    bool numerus = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // A message is stored at its end tag, because the forms of a plural come after the start
        // of its translation element. Empty forms are dropped, and a message left with none is not
        // stored.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            message.translations.removeAll(QString());
            if (shipped && !message.translations.isEmpty())
                messages.push_back(message);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The context's name stands before its messages and holds until the next one.
            // readElementText also moves past the end tag, so the loop does not meet that tag
            // again.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh message keeps a comment or a translation of the previous one
            // from carrying over. Without a translation element, shipped stays false and the
            // message is left out.
            message = Message();
            message.where = context;
            shipped = false;
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.english = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.where += QStringLiteral(" (") + xml.readElementText() + QLatin1Char(')');
        } else if (name == QLatin1String("translatorcomment")) {
            message.translatorComment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A finished translation has no type attribute, while an unfinished, vanished or
            // obsolete one names its state there. The plural case must not call readElementText on
            // this element, which raises an error when it meets child elements.
            shipped = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A plural's forms stand in <numerusform> elements, a singular text directly.
            if (!numerus)
                message.translations = {xml.readElementText()};
            else
                message.translations.clear();
        } else if (name == QLatin1String("numerusform")) {
            message.translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

namespace {

// Takes what stands between the first and the last quote of the line, so a keyword such as
// msgstr[0] needs no cutting off and an escaped quote does not end the text. After a backslash, n
// and t become a line break and a tab, and other characters stand for themselves. The escaped
// character is consumed with its backslash, so \\n gives a backslash and the letter n.
QString unquote(QStringView line)
{
    const qsizetype first = line.indexOf(QLatin1Char('"'));
    const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
    if (first < 0 || last <= first)
        return {};
    QString text;
    const QStringView quoted = line.mid(first + 1, last - first - 1);
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        QChar c = quoted.at(i);
        if (c == QLatin1Char('\\') && i + 1 < quoted.size()) {
            c = quoted.at(++i);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        text.append(c);
    }
    return text;
}

} // namespace

// Reads line by line, filling one entry until a blank line closes it. The tests for comment lines
// run from the particular to the general: the plain '#' branch would otherwise swallow flags,
// translator comments and references.
std::vector<Message> parsePo(const QString &po)
{
    std::vector<Message> messages;
    Message entry;
    bool fuzzy = false;
    // Points to the text that a following quoted line extends. It refers into entry, so it is
    // cleared when the entry is replaced and taken anew after each append, which may move the
    // strings of the list.
    QString *continued = nullptr;
    int number = 0;
    // The file's header has an empty msgid and is dropped by the first condition. The same
    // condition makes several blank lines in a row harmless.
    auto finish = [&] {
        entry.translations.removeAll(QString());
        if (!entry.english.isEmpty() && !fuzzy && !entry.translations.isEmpty())
            messages.push_back(entry);
        entry = Message();
        fuzzy = false;
        continued = nullptr;
    };
    const QStringList lines = po.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        ++number;
        if (line.trimmed().isEmpty()) {
            finish();
        } else if (line.startsWith(QLatin1String("#,"))) {
            fuzzy = line.contains(QLatin1String("fuzzy"));
        } else if (line.startsWith(QLatin1String("# ")) || line == QLatin1String("#")) {
            entry.translatorComment += line.mid(2) + QLatin1Char('\n');
        } else if (line.startsWith(QLatin1String("#: "))) {
            // Only the first place of use is kept, even if more stand on the line or on later
            // ones.
            if (entry.where.isEmpty())
                entry.where = line.mid(3).section(QLatin1Char(' '), 0, 0);
        } else if (line.startsWith(QLatin1Char('#'))) {
            continue; // extracted comments, previous texts
        } else if (line.startsWith(QLatin1String("msgid "))) {
            if (entry.where.isEmpty())
                entry.where = QStringLiteral("line %1").arg(number);
            entry.english = unquote(line);
            continued = &entry.english;
        } else if (line.startsWith(QLatin1String("msgid_plural"))) {
            // Without this the quoted lines that continue the plural would be added to the English
            // singular.
            continued = nullptr; // the English singular is the one checked
        } else if (line.startsWith(QLatin1String("msgstr"))) {
            // Each msgstr[n] becomes a translation of its own, so check tests the plural forms one
            // by one.
            entry.translations.append(unquote(line));
            continued = &entry.translations.last();
        } else if (line.startsWith(QLatin1Char('"')) && continued) {
            // Long texts begin with an empty string after the keyword and go on in quoted lines
            // like this one.
            continued->append(unquote(line));
        }
    }
    // The last entry need not be followed by a blank line.
    finish();
    return messages;
}

// Undoes the marking of shortcut keys: "Digi &Path" becomes "Digi Path", which the term's pattern
// can find, and "&&" becomes a single "&". A lone "&" at the end is dropped.
QString withoutMnemonics(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            plain.append(text.at(i));
        else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            plain.append(text.at(++i));
    }
    return plain;
}

std::vector<Violation> check(const std::vector<Row> &rows, const std::vector<Message> &messages)
{
    std::vector<Violation> violations;
    for (const Message &message : messages) {
        const QString english = withoutMnemonics(message.english);
        // Where each term stands; a term inside a longer one ("path" in "Digi Path") is
        // that longer term's word, and only the longer row applies there.
        std::vector<std::vector<std::pair<qsizetype, qsizetype>>> spans(rows.size());
        // The spans are kept by row number, each from its start up to but not including its end,
        // and are collected for all the rows before any is judged, since a row is compared with
        // all the others.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (auto it = rows[r].inEnglish.globalMatch(english); it.hasNext();) {
                const auto match = it.next();
                spans[r].push_back({match.capturedStart(), match.capturedEnd()});
            }
        }
        // One free occurrence is enough for a row to apply. In "Digi Path" the term "path" takes 5
        // to 9 and lies inside 0 to 9, so it does not count; in "Path of the Digi Path" the first
        // one does. The other span must be strictly longer, otherwise a row would cancel itself,
        // as would two rows with the same term.
        const auto standsAlone = [&](std::size_t r) {
            for (const auto &[start, end] : spans[r]) {
                bool inside = false;
                for (std::size_t o = 0; o < rows.size() && !inside; ++o) {
                    for (const auto &[oStart, oEnd] : spans[o]) {
                        if (oStart <= start && end <= oEnd && oEnd - oStart > end - start)
                            inside = true;
                    }
                }
                if (!inside)
                    return true;
            }
            return false;
        };
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row &row = rows[r];
            if (!standsAlone(r))
                continue;
            // A translator can exempt a message from one term by writing "glossary-skip: path" in
            // its comment. The term must follow the colon directly, so a skip of "Digi Path"
            // leaves the row for "path" in force, and the ending keeps a skip of "paths" from
            // covering "path".
            const QRegularExpression skip(QStringLiteral("glossary-skip:\\s*") +
                                              QRegularExpression::escape(row.term) +
                                              QStringLiteral("(?!\\w)"),
                                          Options);
            if (skip.match(message.translatorComment).hasMatch())
                continue;
            // The match has to occur in every form of a plural. The break after the first form
            // that lacks it keeps the report to one violation for a row and a message.
            for (const QString &translation : message.translations) {
                if (!row.inTranslation.match(withoutMnemonics(translation)).hasMatch()) {
                    violations.push_back({row.term, row.translation, message});
                    break;
                }
            }
        }
    }
    return violations;
}

} // namespace rq817::glossary

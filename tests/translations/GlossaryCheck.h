#pragma once

// A language's glossary (one agreed word for each ham term and caption) and the
// check that every translation of a message holding a term uses that word.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace rq817::glossary {

struct Row
{
    QString term;
    QString translation;
    QRegularExpression inEnglish;     // the term at word boundaries, case-insensitive
    QRegularExpression inTranslation; // the agreed word, any of its inflected forms
};

// The rows of a glossary file's text; what is wrong with it (a bad header, a row
// without a translation, a regular expression that does not compile) in `errors`.
std::vector<Row> parseGlossary(const QString &tsv, QStringList *errors);

// One message of a translation file: its English, each form of its translation (a
// plural has several), and what its translator wrote about it.
struct Message
{
    QString where; // context or file position, for the failure message
    QString english;
    QStringList translations;
    QString translatorComment;
};

// The finished messages of a Qt .ts file's text (unfinished, vanished and obsolete
// ones are left to the test that wants every text finished).
std::vector<Message> parseTs(const QString &xml, QString *error);
// The translated entries of a gettext .po file's text, without its header and
// without fuzzy entries.
std::vector<Message> parsePo(const QString &po);

// A text as a reader sees it: the mnemonic marks (&) gone, "&&" a single "&".
QString withoutMnemonics(const QString &text);

struct Violation
{
    QString term;
    QString agreed;
    Message message;
};

// The messages whose English holds a row's term and one of whose translations does
// not hold the agreed word, unless the translator comment says
// "glossary-skip: <term>".
std::vector<Violation> check(const std::vector<Row> &rows, const std::vector<Message> &messages);

} // namespace rq817::glossary

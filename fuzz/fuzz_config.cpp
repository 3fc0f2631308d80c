// Settings files: any bytes as a file someone hands the program.
//
// Checked:
// - parsing any bytes never crashes, and a refusal names a line that the file has, in
//   a short message without control characters;
// - a file that is taken holds only values inside their fields' domains, so saving
//   it again is never refused, and its texts as typing leaves them;
// - what is taken, saved again and parsed, gives the same values and the same bytes.
#include "ConfigFile.h"
#include "FieldDomain.h"
#include "FuzzSupport.h"
#include "TypedText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace rq817;
using rq817::fuzz::printable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto parsed = parseConfig(bytes);
    if (const auto *error = std::get_if<ConfigError>(&parsed)) {
        const int lines = static_cast<int>(bytes.count('\n')) + 1;
        FUZZ_CHECK(error->line >= 1 && error->line <= lines,
                   "line " + QByteArray::number(error->line) + " of " + QByteArray::number(lines) +
                       ": " + printable(error->message));
        FUZZ_CHECK(error->message.startsWith(QStringLiteral("Line %1: ").arg(error->line)),
                   printable(error->message));
        // Short enough for a message box, and nothing in it acts on a terminal.
        FUZZ_CHECK(error->message.size() <= 200, printable(error->message.left(200)));
        FUZZ_CHECK(std::none_of(error->message.begin(), error->message.end(),
                                [](QChar c) { return c.category() == QChar::Other_Control; }),
                   printable(error->message));
        return 0;
    }

    const ConfigFile &file = std::get<ConfigFile>(parsed);
    for (const FieldRow &row : fieldTable()) {
        const auto problem = domainProblem(file.settings, row.field);
        FUZZ_CHECK(!problem, QByteArray(row.name) + " " + printable(problem.value_or(QString())));
        const QString text = file.settings.text(row.field);
        FUZZ_CHECK(asTyped(row.field, text) == text,
                   QByteArray(row.name) + " not as typed: " + printable(text));
    }
    const QByteArray saved = toConfigJson(file);
    const auto again = parseConfig(saved);
    FUZZ_CHECK(std::holds_alternative<ConfigFile>(again), printable(saved));
    const ConfigFile &back = std::get<ConfigFile>(again);
    for (const FieldRow &row : fieldTable()) {
        FUZZ_CHECK(back.settings.text(row.field) == file.settings.text(row.field) &&
                       back.settings.state(row.field) == file.settings.state(row.field),
                   QByteArray(row.name) + ": " + printable(file.settings.text(row.field)));
    }
    FUZZ_CHECK(back.program == file.program && back.trackerVersion == file.trackerVersion &&
                   back.saved == file.saved,
               printable(saved));
    FUZZ_CHECK(toConfigJson(back) == saved, printable(saved));
    return 0;
}

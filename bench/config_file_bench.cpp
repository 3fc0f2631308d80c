// Judging hostile settings files (parseConfig on the text, no disk): how long the
// judgement takes and how long its message is, against an everyday file. A message
// is shown in a message box or on a terminal, so it must stay short whatever the file
// holds. The files: the everyday one (reference), one value of 1 MiB and one of 10 MB,
// an unknown key of 1 MiB, and 40,000 unknown keys.
// Usage: config_file_bench
#include "ConfigFile.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace rq817;
using Clock = std::chrono::steady_clock;

namespace {

QByteArray everydayFile()
{
    ConfigFile file;
    putFactoryValues(file.settings);
    file.program = programNameAndVersion();
    file.saved = QDateTime::currentDateTimeUtc();
    return toConfigJson(file);
}

QByteArray withCommentText(const QByteArray &value)
{
    QByteArray text = everydayFile();
    const QByteArray from = "\"CommentText\": \"";
    const qsizetype at = text.indexOf(from) + from.size();
    return text.replace(at, text.indexOf('"', at) - at, value);
}

QByteArray withUnknownKeys(qsizetype count, qsizetype keyLength)
{
    QByteArray keys;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        keys += "        \"" + number.rightJustified(keyLength, 'k') + "\": \"x\",\n";
    }
    QByteArray text = everydayFile();
    const QByteArray settings = "\"settings\": {\n";
    return text.insert(text.indexOf(settings) + settings.size(), keys);
}

// Median milliseconds of at least 3 runs, more while they take under a second in all.
double medianMs(const QByteArray &text, QString &message)
{
    std::vector<double> ms;
    double spent = 0;
    while (ms.size() < 3 || (spent < 1.0 && ms.size() < 100)) {
        const auto start = Clock::now();
        const auto parsed = parseConfig(text);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto *error = std::get_if<ConfigError>(&parsed);
        message = error ? error->message : QStringLiteral("(taken)");
        ms.push_back(seconds * 1e3);
        spent += seconds;
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main()
{
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    const Case cases[] = {
        {"everyday file (reference)", everydayFile()},
        {"one value of 1 MiB", withCommentText(QByteArray(1 << 20, 'x'))},
        {"one value of 10 MB", withCommentText(QByteArray(10'000'000, 'x'))},
        {"an unknown key of 1 MiB", withUnknownKeys(1, 1 << 20)},
        {"40,000 unknown keys", withUnknownKeys(40'000, 6)},
    };
    std::printf("%-27s %10s %11s %9s   %s\n", "settings file", "bytes", "parseConfig", "message",
                "message begins");
    for (const Case &c : cases) {
        QString message;
        const double ms = medianMs(c.text, message);
        std::printf("%-27s %10lld %8.2f ms %6lld ch   %s\n", c.what,
                    static_cast<long long>(c.text.size()), ms,
                    static_cast<long long>(message.size()), qPrintable(message.left(60)));
    }
    return 0;
}

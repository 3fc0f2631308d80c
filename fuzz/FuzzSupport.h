#pragma once

// What the fuzz targets share: a check that fails the run with a readable message,
// bytes made readable, and a scratch folder of their own.

#include "PrintableBytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace rq817::fuzz {

inline QByteArray printable(const QByteArray &bytes)
{
    return rq817::printableBytes(bytes);
}

inline QByteArray printable(const QString &text)
{
    return printable(text.toUtf8());
}

[[noreturn]] inline void fail(const char *file, int line, const char *condition,
                              const QByteArray &detail)
{
    std::fprintf(stderr, "\n%s:%d: property broken: %s\n  %s\n", file, line, condition,
                 detail.constData());
    std::fflush(stderr);
    // libFuzzer takes the abort as a crash and keeps the input.
    std::abort();
}

// Fails the run when `condition` does not hold; `detail` is built only then.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::rq817::fuzz::fail(__FILE__, __LINE__, #condition, QByteArray(detail));               \
    } while (false)

// A folder of the run's own, removed when the run ends normally. It lives under
// TMPDIR, which scripts/fuzz.sh points into the build folder, so that a crashed run
// leaves nothing elsewhere.
inline const QString &scratchFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rq817-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no scratch folder: %s\n", qPrintable(dir.errorString()));
        std::abort();
    }
    static const QString path = dir.path();
    return path;
}

inline void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        std::abort();
    }
}

// The file's bytes; empty for a file that is not there.
inline QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace rq817::fuzz

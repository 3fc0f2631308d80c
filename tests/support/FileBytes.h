#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace rq817::test {

// A file's bytes, for a test to compare; "(unreadable)", which no test writes, for a
// file that cannot be read, so that a missing file never passes for an empty one.
inline QByteArray fileBytes(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

// Writes a test's file whole, for it to assert: ASSERT_TRUE(putFileBytes(...)).
[[nodiscard]] inline bool putFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace rq817::test

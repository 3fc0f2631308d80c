#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace rq817::test {

// Paths in a test's own folder that exist and yet are no serial line; never a real
// /dev path. False where the system refuses to make one.

// A character device with /dev/null's numbers: a device, with no terminal attributes.
inline bool makeNullDeviceNode(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace rq817::test

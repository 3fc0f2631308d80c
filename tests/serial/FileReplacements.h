#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace rq817::test {

// Counts the times a file is put in place whole, as every write of the port store
// puts it, from the moment the object is made: renamed over the old one, or, new,
// linked into its folder (QSaveFile writes a new file unnamed, then names it).
class FileReplacements
{
public:
    explicit FileReplacements(const QString &file)
        : m_name(QFile::encodeName(QFileInfo(file).fileName()))
        , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                            IN_MOVED_TO | IN_CREATE);
    }
    ~FileReplacements() { ::close(m_fd); }
    FileReplacements(const FileReplacements &) = delete;
    FileReplacements &operator=(const FileReplacements &) = delete;

    // The kernel queues the event before the rename returns: no waiting needed.
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return m_count;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && QByteArray(event->name) == m_name)
                    ++m_count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    QByteArray m_name;
    int m_fd;
    int m_count = 0;
};

} // namespace rq817::test

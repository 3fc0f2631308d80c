#include "StandardStreams.h"

#include <QFileDevice>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rq817 {

void holdClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Read-only: a write to it fails with EBADF, as to the closed stream.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
}

std::optional<QString> unwrittenOutput(QTextStream &out)
{
    out.flush();
    // The text stream hands its bytes to a file device, which may keep them in its own
    // buffer and then in the C library's: only flushing the device shows whether they
    // were written. A write that failed earlier leaves its error on the device.
    auto *file = qobject_cast<QFileDevice *>(out.device());
    if (file && (!file->flush() || file->error() != QFileDevice::NoError))
        return file->errorString();
    if (out.status() != QTextStream::Ok)
        return QStringLiteral("the write failed");
    return std::nullopt;
}

} // namespace rq817

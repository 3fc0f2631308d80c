#include "StandardStreams.h"

#include <QCoreApplication>
#include <QFileDevice>

namespace rq817 {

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
        return QCoreApplication::translate("StandardStreams", "the write failed");
    return std::nullopt;
}

} // namespace rq817

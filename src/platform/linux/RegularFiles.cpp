#include "RegularFiles.h"
#include "SystemErrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rq817 {
namespace {

// What is there, for a file that must be regular; nullopt when it is.
std::optional<FileError> notRegular(const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return std::nullopt;
    return notRegularFile(S_ISDIR(info.st_mode));
}

FileError writeProtected()
{
    return {FileError::Kind::NoPermission,
            QCoreApplication::translate("RegularFiles", "it is write-protected")};
}

// Makes a call that reports failure in errno, unless a test asked for this step to
// fail: then the call is not made. True when the step failed.
template <typename Call> bool failsAt(faults::SaveStep step, Call failingCall, int *error)
{
    if (const auto fault = faults::takeInjected(step)) {
        *error = *fault;
        return true;
    }
    if (!failingCall())
        return false;
    *error = errno;
    return true;
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Hands the descriptor over, for the caller to close and see the error (a
    // delayed write can fail there).
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes, int *error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = 0;
        if (failsAt(
                faults::SaveStep::Write,
                [&] {
                    wrote = ::write(fd, bytes.constData() + done, bytes.size() - done);
                    return wrote < 0 && errno != EINTR;
                },
                error))
            return false;
        if (wrote > 0)
            done += wrote;
    }
    return true;
}

// The file a save replaces: a symbolic link's final target, else the path itself.
QByteArray finalTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        return QFile::encodeName(info.canonicalFilePath());
    return QFile::encodeName(path);
}

QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.left(slash);
}

// The target's state before a save: nullopt when it may be replaced or made. Fills
// `existing` when there is a file.
std::optional<FileError> judgeTarget(const QByteArray &target, std::optional<struct stat> *existing)
{
    struct stat info = {};
    if (::stat(target.constData(), &info) == 0) {
        if (auto problem = notRegular(info))
            return problem;
        // Replacing needs only the folder's permission, but a file its user may not
        // write is one they meant to keep as it is.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
            return writeProtected();
        *existing = info;
        return std::nullopt;
    }
    if (errno != ENOENT)
        return systemError(errno);
    struct stat folder = {};
    if (::stat(folderOf(target).constData(), &folder) != 0)
        return errno == ENOENT ? FileError{FileError::Kind::Missing,
                                           QCoreApplication::translate("RegularFiles",
                                                                       "its folder does not exist"),
                                           ENOENT}
                               : systemError(errno);
    if (!S_ISDIR(folder.st_mode))
        return systemError(ENOTDIR);
    return std::nullopt;
}

// A new, empty file beside the target, under a name no other file has.
struct NewFile
{
    int fd;
    QByteArray name;
};

std::variant<NewFile, FileError> createBeside(const QByteArray &target, mode_t mode)
{
    const QByteArray folder = folderOf(target);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray temporary =
            folder + "/." + name + '.' +
            QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".new";
        int fd = -1;
        int error = 0;
        if (!failsAt(
                faults::SaveStep::Create,
                [&] {
                    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                mode);
                    return fd < 0;
                },
                &error))
            return NewFile{fd, temporary};
        if (error != EEXIST)
            return systemError(error);
    }
    return systemError(EEXIST);
}

} // namespace

std::variant<QByteArray, FileError> readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return systemError(errno);
    // Judged before opening, and again on what was opened: it may have been swapped.
    if (auto problem = notRegular(info))
        return *problem;
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return systemError(errno);
    if (::fstat(fd.get(), &info) != 0)
        return systemError(errno);
    if (auto problem = notRegular(info))
        return *problem;
    const FileError overLimit = tooLarge(maxBytes);
    if (info.st_size > maxBytes)
        return overLimit;

    QByteArray bytes;
    bytes.reserve(info.st_size);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got > 0) {
            // It may have grown since it was measured.
            if (bytes.size() + got > maxBytes)
                return overLimit;
            bytes.append(buffer, got);
        } else if (got == 0) {
            return bytes;
        } else if (errno != EINTR) {
            return systemError(errno);
        }
    }
}

FileOutcome saveRegularFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = finalTarget(path);
    std::optional<struct stat> existing;
    if (auto problem = judgeTarget(target, &existing))
        return *problem;

    const mode_t mode = existing ? (existing->st_mode & 07777) : 0666;
    auto created = createBeside(target, mode);
    if (auto *error = std::get_if<FileError>(&created))
        return *error;
    const QByteArray temporary = std::get<NewFile>(created).name;
    Descriptor file(std::get<NewFile>(created).fd);
    const auto fail = [&temporary](int error) {
        ::unlink(temporary.constData());
        return systemError(error);
    };

    int error = 0;
    if (existing) {
        // The umask must not narrow an existing file's permissions; a file root saves
        // over a user's stays the user's.
        ::fchmod(file.get(), mode);
        if (::geteuid() == 0 && ::fchown(file.get(), existing->st_uid, existing->st_gid) != 0) {
            // Kept as root's: still readable, and the save itself succeeded.
        }
    }
    if (!writeAll(file.get(), bytes, &error))
        return fail(error);
    // A file system that cannot sync says EINVAL; the data is written all the same.
    if (failsAt(
            faults::SaveStep::Sync, [&] { return ::fsync(file.get()) != 0 && errno != EINVAL; },
            &error))
        return fail(error);
    if (failsAt(
            faults::SaveStep::Close, [&] { return ::close(file.release()) != 0; }, &error))
        return fail(error);
    if (failsAt(
            faults::SaveStep::Rename,
            [&] { return ::rename(temporary.constData(), target.constData()) != 0; }, &error))
        return fail(error);

    // The rename itself is on the disk once its folder is synced; a failure here
    // leaves the new file in place all the same.
    const Descriptor folder(
        ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return {};
}

FileOutcome checkSaveTarget(const QString &path)
{
    const QByteArray target = finalTarget(path);
    std::optional<struct stat> existing;
    if (auto problem = judgeTarget(target, &existing))
        return *problem;
    // The folder must take a new file; one is made and removed again.
    auto created = createBeside(target, 0600);
    if (auto *error = std::get_if<FileError>(&created))
        return *error;
    const NewFile &made = std::get<NewFile>(created);
    ::close(made.fd);
    ::unlink(made.name.constData());
    return {};
}

} // namespace rq817

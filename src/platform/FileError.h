#pragma once

#include <QString>
#include <utility>

namespace rq817 {

// Why a file could not be read, written or changed. `reason` ends a sentence that
// names the file: "<file> cannot be written: the disk is full."
struct FileError
{
    enum class Kind {
        Missing,      // nothing is there (when reading), or its folder is missing
        Folder,       // a folder is there
        NotRegular,   // a device, a FIFO or a socket is there
        TooLarge,     // more than the reader takes
        NoPermission, // the system refused access
        DiskFull,     // no space or quota left
        ReadOnly,     // the file system is mounted read-only
        Locked,       // another program holds the file's lock
        BadEntry,     // the change itself cannot be held by the file (a line break in a value)
        Other,        // anything else, with the system's own words
    };
    Kind kind = Kind::Other;
    QString reason;
    // The system's error the kind was decided from, as an errno (a Windows error as
    // the errno it stands for, where there is one); 0 where the program found the
    // fault itself or the system gave no code.
    int systemCode = 0;
};

// Whether a change to a file was made and, if not, why. True when it was made:
//     if (const FileOutcome stored = storePortChoice(file, port); !stored)
//         tell(stored.reason());
class FileOutcome
{
public:
    FileOutcome() = default; // made
    FileOutcome(FileError error)
        : m_error(std::move(error))
        , m_failed(true)
    {
    }

    explicit operator bool() const { return !m_failed; }

    // Why it was not made; an empty reason of kind Other when it was.
    const FileError &error() const { return m_error; }
    FileError::Kind kind() const { return m_error.kind; }
    // The reason in plain words, empty when it was made: "it is a folder".
    const QString &reason() const { return m_error.reason; }

private:
    FileError m_error;
    bool m_failed = false;
};

} // namespace rq817

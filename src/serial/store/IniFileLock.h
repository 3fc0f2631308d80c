#pragma once

#include "FileError.h"

#include <QLockFile>
#include <QString>
#include <chrono>

namespace rq817 {

// The lock that the programs sharing a port store (the window, rq817ctl, rq817-sim)
// take around each read-modify-write of it (of the list of recent files too), so that one program's
// change is never replaced by another's copy of the file as it was before: a lock file beside it,
// "RUDEdar.ini.lock". Reading needs no lock, as the file is only ever replaced whole.
class IniFileLock
{
public:
    // How long a program waits for another to finish. A change takes milliseconds; a
    // program that holds the lock this long is stuck, and waiting on would freeze the
    // window for nothing.
    static constexpr std::chrono::milliseconds Wait{2000};
    // A lock whose program has ended is taken over at once; any other, after this
    // long, whoever holds it: a program on another machine (a shared home folder)
    // cannot be asked whether it still runs, and no change takes this long.
    static constexpr std::chrono::milliseconds StaleAfter{30000};

    explicit IniFileLock(const QString &fileName);

    // Makes the folder the lock file lies in, as needed, and waits up to `wait` for the
    // lock. Fails as Locked ("it is locked by another program (rq817-sim, process
    // 4242)") when another program kept it, or with the disk's reason when the folder
    // or the lock file cannot be made. The lock is released when the object goes.
    FileOutcome acquire(std::chrono::milliseconds wait = Wait);

private:
    QString holder() const;

    QLockFile m_lock;
};

} // namespace rq817

#pragma once

#include "FileError.h"

#include <QString>

namespace rq817::sim {

// rq817-sim --name COMn: the simulator's terminal entered as COMn in the [Ports]
// section of the port store, so that the program finds it under that name.
//
// A name is never taken from another device: an entry that names a device present,
// or an adapter unplugged for now (the entry keeps its name for when it comes back),
// stays as it is, and the simulator is refused the name rather than given another one
// that a script or a person would not look for. Free are a name with no entry, an
// empty entry, an entry naming this very terminal, and one naming a pseudo-terminal
// that is gone: a pseudo-terminal lives only as long as the program holding it (an
// earlier run of the simulator), and its number, given out again, is another terminal.
struct PortEntryOutcome
{
    enum class Result { Entered, Taken, NotWritten };
    Result result;
    QString message; // what to tell the user, one line
    int number = 0;  // the name entered, COM<number>, when it was
};

PortEntryOutcome enterAsPort(int number, const QString &devicePath, const QString &portStore);

// rq817-sim without --name: the terminal entered under the lowest name from COM1 to
// COM16 that enterAsPort would take, chosen under the file's lock, so that a real
// port's name (COM1 on many computers) is never in the way; the message says which.
// Taken when all sixteen name other devices.
PortEntryOutcome enterAsFirstFreePort(const QString &devicePath, const QString &portStore);

// When the simulator ends: empties the entry of COMn if it still names its terminal, so
// that the name is free again and no entry is left naming a terminal number that the
// system will give to something else (a terminal window, say). The outcome says why
// when the file could not be changed.
FileOutcome leavePort(int number, const QString &devicePath, const QString &portStore);

} // namespace rq817::sim

#pragma once

#include "QtSerialComm.h"

#include <QByteArray>
#include <QVector>
#include <chrono>
#include <functional>

namespace rq817::test {

// The program's real serial component, noting when each command's first send began
// and when its last send had handed every byte to the driver. A command starts with
// '@'; a send that does not (the alias code after "@12") continues the one before.
//
// Pauses are checked here rather than from the tracker's arrival times: those carry
// the reader thread's scheduling delay, which on a loaded machine can make a pause
// look a few milliseconds shorter than it was. A command's bytes cannot reach the
// wire before its send begins, and the previous command's were all on their way when
// its send returned, so the gap between the two is a true lower bound.
class StampedComm : public QtSerialComm
{
public:
    using Clock = std::chrono::steady_clock;
    struct Command
    {
        QByteArray bytes;
        Clock::time_point begun;
        Clock::time_point done;
    };

    using QtSerialComm::QtSerialComm;

    bool open() override
    {
        ++opens;
        return QtSerialComm::open();
    }

    // Noted as it begins, so that what a handler run during the send sees counts it.
    bool send(const QByteArray &bytes) override
    {
        const auto begun = Clock::now();
        if (commands.isEmpty() || bytes.startsWith('@'))
            commands.push_back({bytes, begun, begun});
        else
            commands.back().bytes += bytes;
        const qsizetype index = commands.size() - 1;
        if (beginning)
            beginning(int(index));
        const bool ok = QtSerialComm::send(bytes);
        if (index < commands.size()) // unless a handler cleared the list meanwhile
            commands[index].done = Clock::now();
        return ok;
    }

    // The quiet time on the line before command `i`.
    Clock::duration pauseBefore(int i) const { return commands[i].begun - commands[i - 1].done; }

    // Told the index of the command whose send begins, before its bytes go out.
    std::function<void(int command)> beginning;
    QVector<Command> commands;
    int opens = 0; // tries, successful or not
};

} // namespace rq817::test

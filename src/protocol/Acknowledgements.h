#pragma once

#include <QVector>

namespace rq817 {

// The tracker's acknowledgements of one write, counted per command: an "OK" that
// arrives after command n went out and before command n + 1 did counts for n.
//
// Some trackers answer each command, others answer a write once. So one answer, or
// answers that go on to the end, make a write acknowledged; answers that came for
// two or more commands and then stopped before the end mean a tracker that fell
// silent part-way and may not have taken the rest.
//
// "The end" is either of the last two commands: an answer that lags by up to one
// pause lands in the next command's span, and the last command's own answer may
// only come once the port is closed. So a slow tracker is never taken for a silent
// one, and only a silence of two commands or more fails a write.
class Acknowledgements
{
public:
    enum class Verdict {
        None,    // no acknowledgement at all
        Kept,    // acknowledged: once, or up to the end
        Stopped, // acknowledged more than once, then silent before the end
    };

    explicit Acknowledgements(int commands);

    // An acknowledgement came while command `index` (counting from 0) was the last
    // sent.
    void acknowledged(int index);

    Verdict verdict() const;
    // The number, counting from 1, of the last command an acknowledgement came
    // for; 0 when none came.
    int lastAcknowledged() const;

private:
    QVector<bool> m_acknowledged;
};

} // namespace rq817

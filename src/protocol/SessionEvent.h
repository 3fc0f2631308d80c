#pragma once

#include "SequenceResult.h"

#include <QString>
#include <optional>

namespace rq817 {

// The two sequences, and neither.
enum class SessionTask { None, Read, Write };

// A port choice that the port store did not take: the run used it all the same.
struct UnstoredChoice
{
    QString port;      // "COM3"
    QString portStore; // the file that refused it
    QString reason;    // why, as it ends a sentence about the file
};

// What happens in a read or a write, as it happens, for each front end to show in
// words of its own (SessionTexts has the window's). Only the fields its kind names
// are set.
struct SessionEvent
{
    enum class Kind {
        Began,       // task: a click started its sequence
        PortChosen,  // port: the name a typed device path goes by, for the port box
        Port,        // port, portState: the port is opening, open, closed or lost
        StopClicked, // Stop closed the read's port; the read ends where it looks next
        Attempt,     // step of total: the read sends its handshake again
        GaveUp,      // the read's last attempt went out and the tracker has not answered
        Connected,   // the tracker answered: the read asks for the settings
        ReplyLine,   // line: a line of the settings reply has come in whole
        Command,     // step of total: the write's commands sent so far
        Ended,       // task, result, unstored: the sequence is over, or was refused (Busy)
    };
    enum class PortState { Opening, Open, Closed, Lost };

    SessionEvent(Kind kind, SessionTask task)
        : kind(kind)
        , task(task)
    {
    }

    Kind kind;
    SessionTask task;
    int step = 0;
    int total = 0;
    int line = -1;
    QString port;
    PortState portState = PortState::Closed;
    SequenceResult result;
    std::optional<UnstoredChoice> unstored;
};

} // namespace rq817

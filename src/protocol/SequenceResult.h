#pragma once

#include "Field.h"
#include "PortFault.h"

#include <QList>
#include <QString>
#include <optional>

namespace rq817 {

// How a read or a write ended, for a front end to act on; SessionTexts says the same
// in words.
enum class Outcome {
    Done,            // read: every reply line came; write: acknowledged
    Busy,            // refused: the other sequence holds the port
    Stopped,         // Stop was clicked, or the port was closed under the sequence
    PortUnavailable, // the port box names no usable port, or it cannot be opened
    PortLost,        // the device went away
    PortStalled,     // the device stopped taking bytes
    NoAnswer,        // read: no handshake answer in 30 attempts
    ReplyIncomplete, // read: lines of the reply did not come
    CheckFailed,     // write: a value was refused before anything was sent
    NotAcknowledged, // write: all sent, no acknowledgement
    AnswersStopped,  // write: all sent; the tracker acknowledged commands, then fell silent
};

struct SequenceResult
{
    SequenceResult(Outcome outcome = Outcome::Done, std::optional<Field> field = std::nullopt,
                   QList<int> missingLines = {})
        : outcome(outcome)
        , field(field)
        , missingLines(std::move(missingLines))
    {
    }

    Outcome outcome;
    std::optional<Field> field; // CheckFailed: the value refused
    QList<int> missingLines;    // ReplyIncomplete: the reply lines that did not come
    // A write that ended early after its first command went out: the tracker may hold
    // a mix of old and new settings until the settings are written again.
    bool partlyWritten = false;
    // AnswersStopped: the last command acknowledged, counting from 1, of those sent.
    int lastAnswered = 0;
    int commandsSent = 0;
    // PortUnavailable, PortLost, PortStalled: the cause, for a front end to act on.
    PortFault fault;
    // What the layer that found the trouble said of it in plain words: a port that
    // cannot be used or went, a value refused.
    QString reason;
};

} // namespace rq817

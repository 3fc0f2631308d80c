#pragma once

#include "SessionEvent.h"

#include <QPair>
#include <QString>
#include <optional>

// The window's words for what the read and write sequences do: its status line, the
// caption of "Read Config" and the progress bar, each from the session's events. The
// window and rq817ctl both show them.
namespace rq817::sessionTexts {

// What an event does to the status line. Two lines are separated by CR LF; an added
// text brings its own line break where it needs one.
struct StatusChange
{
    enum class How { Replace, Add };
    How how = How::Replace;
    QString text;

    // The status line after the change.
    QString applied(const QString &before) const { return how == How::Add ? before + text : text; }
};

// nullopt: the status line stays as it is.
std::optional<StatusChange> statusChange(const SessionEvent &event);

// The line said after a sequence's own words when the port box's choice could not be
// stored, with the line break before it.
QString unstoredChoiceLine(const UnstoredChoice &choice);

// "Stop" while a read runs, "Read Config" once it is over; nullopt where the
// caption stays.
std::optional<QString> readCaption(const SessionEvent &event);

// Steps done of the running sequence's total (the read's attempts, the write's
// commands); {0, 0} once no sequence runs; nullopt where the bar stays.
std::optional<QPair<int, int>> progress(const SessionEvent &event);

// The read's text for its attempt `attempt`.
QString attemptText(int attempt);

// The text of a port opened for `task`; None is the port opened to say goodbye.
QString portOpenedText(SessionTask task, const QString &port);

// Said of a write that ended after its first command went out.
QString partlyWrittenText();

} // namespace rq817::sessionTexts

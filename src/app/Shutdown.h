#pragma once

#include "PortOpening.h"

#include <QString>
#include <functional>
#include <optional>

namespace rq817 {

class Clock;
class SerialComm;
class Questioner;

// Exit's and closing's question, in the language installed when asked.
QString exitQuestion();
QString closeQuestion();

// How the user asked to leave: the Exit button (or its key) or closing the window.
enum class Leaving { Exit, Close };
QString leavingQuestion(Leaving how);

struct ShutdownContext
{
    SerialComm &comm;
    QString portStore;
    PortOpeningHooks hooks; // receive mode reset and the port opened, as for any opening
    Questioner &questioner;
    // The port a read or write of this run chose last; nullopt when none ran.
    std::optional<CommSettings> portUsed;
    Clock &clock; // the pauses before each "@EXIT"
    // The status line, for a port that cannot be opened.
    std::function<void(const QString &)> showStatus{};
};

// Opens the port, asks `question`, and on Yes tells the tracker twice with "@EXIT"
// that the configuration is over. Returns true when the program is to end.
//
// The port is the one this run used last, else the one stored as used last. With
// neither, no port is opened: the user never chose a device to tell. When the port
// cannot be opened the question is still asked: the user may want to leave all the
// same, and then nothing is sent. No read or write may run meanwhile: the window
// asks only once they have ended.
bool runShutdown(const ShutdownContext &context, const QString &question);

} // namespace rq817

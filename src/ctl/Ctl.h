#pragma once

#include "ExitStatus.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace rq817 {

class Clock;
class SerialDeviceLister;

// What rq817ctl works with, handed in by main().
struct CtlContext
{
    QString portStore; // the INI file: ports and the port used last
    const SerialDeviceLister &devices;
    QTextStream &out;       // settings files, tables, the port list
    QTextStream &err;       // status texts, errors, progress
    bool terminal;          // err is a terminal: progress is drawn there
    Clock &clock;           // what the read's and the write's pauses run on
    QString backupFolder{}; // where every read is kept as well; empty keeps none
    // The arguments, as decoded, whose bytes are no UTF-8: a file of that name cannot
    // be found by the name decoded.
    QStringList notUtf8{};
    // The list of settings files used last, shared with the window; empty keeps none.
    QString recentFilesList{};
    // The languages the system prefers, first first (QLocale::uiLanguages).
    QStringList systemLanguages{};
};

// Runs the command line (the program's name first) and tells how it ended.
ExitStatus runCtl(const QStringList &arguments, const CtlContext &context);

} // namespace rq817

#pragma once

#include "TrackerModel.h"

#include <QByteArray>
#include <QString>
#include <utility>

namespace rq817::sim {

// The simulated tracker's settings kept in a file, so that what a write changed is
// still there at the next start, as in a real tracker.
//
// The file is text, one reply line a line: its two-digit number, a blank and its value
// bytes as printableBytes() shows them ("\\", "\0", "\r", "\n", "\xNN"), a blank that
// ends a value as "\x20" so that an editor does not drop it. Empty lines and lines
// that begin with "#" are ignored, and a reply line the file leaves out keeps its
// factory value, so a file may be written by hand. The tracker's knobs (handshake,
// acknowledgements) are not kept: they are the simulator's options.
class StateFile
{
public:
    explicit StateFile(QString path)
        : m_path(std::move(path))
    {
    }

    const QString &path() const { return m_path; }

    // Sets the model's settings from the file. A file that does not exist yet leaves
    // the model as it is. Otherwise false, with one line naming the file and what is
    // wrong with it in *error, when it cannot be read or a line is malformed; the
    // model is then left as it was.
    bool load(TrackerModel &model, QString *error);

    // Writes the model's settings unless the file holds them already, as one step: a
    // reader finds the old file or the new one, never one half written. False, with
    // the reason in *error, if the file cannot be written.
    bool save(const TrackerModel &model, QString *error);

private:
    QString m_path;
    QByteArray m_saved; // the settings' text as the file holds them, once read or written
};

} // namespace rq817::sim

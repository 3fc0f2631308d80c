#pragma once

#include <QDateTime>
#include <QString>

namespace rq817 {

// Where the values shown came from, so that a user who copies one tracker's settings
// to another sees what is going where.
struct ValuesOrigin
{
    enum class Source { Nothing, Read, Opened, Saved, Factory };

    Source source = Source::Nothing;
    QString place;  // the port read from, or the file opened or saved
    QDateTime time; // of the read
    // The port these values were last written to, and when; empty when not written.
    QString writtenTo;
    QDateTime writtenAt;
    // The tracker's version text while the values came from it (by a read, or from a
    // file that recorded it); a saved file records it.
    QString trackerVersion;

    static ValuesOrigin read(const QString &port, const QDateTime &time,
                             const QString &trackerVersion);
    static ValuesOrigin file(Source source, const QString &path, const QString &trackerVersion);
    static ValuesOrigin factory();
};

// "Read from COM1 at 14:32, written to COM3 at 14:35, edited": short, for a line
// beside the buttons. `edited`: changed by hand since.
QString describeOrigin(const ValuesOrigin &origin, bool edited);

// The same with full paths and dates, for a tooltip.
QString describeOriginInFull(const ValuesOrigin &origin, bool edited);

} // namespace rq817

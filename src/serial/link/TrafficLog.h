#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <deque>
#include <limits>

namespace rq817 {

// What crossed the port in both directions, with the time, for a person to look at:
// each piece as it was sent or taken. Only the recent end is kept, so that a device
// that never stops talking cannot fill the memory. Recording is a copy into a queue;
// whatever shows it formats only what it shows.
class TrafficLog : public QObject
{
    Q_OBJECT
public:
    enum class Direction {
        Sent,     // handed to the port
        Received, // taken from the port
        Dropped,  // arrived and was thrown away (a port's start discards what waits)
    };

    struct Piece
    {
        qint64 atMs; // since the epoch: cheap to take, turned into a time only when shown
        Direction direction;
        QByteArray bytes;   // its most recent end when the rest was not kept
        qint64 earlier = 0; // bytes that came before `bytes` in the same piece, not kept
    };

    // At most this many bytes and pieces are kept; the oldest go first, so that the
    // oldest piece kept, or a single piece longer than that, may have lost its beginning.
    static constexpr qsizetype MaxBytes = 1 << 20;
    static constexpr std::size_t MaxPieces = 20000;

    void add(Direction direction, const QByteArray &bytes);
    void clear();

    const std::deque<Piece> &pieces() const { return m_pieces; }
    qsizetype bytesKept() const { return m_bytes; }
    // Every piece ever added, counting those no longer kept; a view that has shown n
    // of them knows that the last (added() - n) are new to it.
    qint64 added() const { return m_added; }

    // A piece as two lines: the time, the direction and its bytes as text (CR, LF and
    // other unprintable bytes escaped), then the same bytes in hex. At most maxCharacters
    // long (given a few hundred at least): only as many of its last bytes as fit are
    // formatted, after a line that says how many earlier bytes are left out, here or
    // when the piece was kept.
    static QString format(const Piece &piece,
                          qsizetype maxCharacters = std::numeric_limits<qsizetype>::max());

    // Writes every piece kept to a file, whole or not at all; an error text or "".
    QString save(const QString &path) const;

Q_SIGNALS:
    void pieceAdded();

private:
    std::deque<Piece> m_pieces;
    qsizetype m_bytes = 0;
    qint64 m_added = 0;
};

} // namespace rq817

#include "TrafficLog.h"

#include <QCoreApplication>
#include <climits>

#include "PrintableBytes.h"
#include "RegularFiles.h"

namespace rq817 {

namespace {

// A byte takes at most four characters as text (\xNN) and three in hex; the times,
// the direction and the line saying what is left out take fewer than CharactersAround.
constexpr qsizetype CharactersPerByte = 7;
constexpr qsizetype CharactersAround = 160;

} // namespace

void TrafficLog::add(Direction direction, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // right() copies the end it keeps, so a huge read is not held on to as a whole.
    m_pieces.push_back({QDateTime::currentMSecsSinceEpoch(), direction, bytes.right(MaxBytes),
                        std::max<qint64>(0, bytes.size() - MaxBytes)});
    m_bytes += m_pieces.back().bytes.size();
    ++m_added;
    if (m_pieces.size() > MaxPieces) {
        m_bytes -= m_pieces.front().bytes.size();
        m_pieces.pop_front();
    }
    // The oldest piece loses its earlier bytes before it goes whole, so that a huge
    // piece is not lost to the next byte. Once the piece's array is its own, taking
    // bytes off its front moves none.
    while (m_bytes > MaxBytes) {
        Piece &oldest = m_pieces.front();
        const qsizetype excess = std::min(m_bytes - MaxBytes, oldest.bytes.size());
        m_bytes -= excess;
        if (excess == oldest.bytes.size()) {
            m_pieces.pop_front();
        } else {
            oldest.bytes.remove(0, excess);
            oldest.earlier += excess;
        }
    }
    Q_EMIT pieceAdded();
}

void TrafficLog::clear()
{
    m_pieces.clear();
    m_bytes = 0;
}

QString TrafficLog::format(const Piece &piece, qsizetype maxCharacters)
{
    static const char *const arrows[] = {"TX", "RX", "RX dropped"};
    const QLatin1String arrow(arrows[static_cast<int>(piece.direction)]);
    const QString time =
        QDateTime::fromMSecsSinceEpoch(piece.atMs).toString(QStringLiteral("HH:mm:ss.zzz"));
    const QByteArray bytes = piece.bytes.right(
        std::max<qsizetype>(0, (maxCharacters - CharactersAround) / CharactersPerByte));
    const qint64 leftOut = piece.earlier + piece.bytes.size() - bytes.size();
    QString text;
    // A piece is held in memory whole, so what is left out of it counts in an int.
    const int leftOutCount = int(std::min<qint64>(leftOut, INT_MAX));
    if (leftOut > 0)
        //: The time and TX or RX stay as they are: they are the log's columns.
        text = QCoreApplication::translate("TrafficLog", "%1 %2 ... %Ln earlier bytes left out\n",
                                           nullptr, leftOutCount)
                   .arg(time, arrow);
    return text + QStringLiteral("%1 %2 %3\n%4    %5")
                      .arg(time, arrow, QString::fromLatin1(printableBytes(bytes)),
                           QString(time.size(), ' '), QString::fromLatin1(bytes.toHex(' ')));
}

QString TrafficLog::save(const QString &path) const
{
    QByteArray text;
    for (const Piece &piece : m_pieces)
        text += format(piece).toUtf8() + '\n';
    if (const FileOutcome saved = saveRegularFile(path, text); !saved)
        return fileErrorSentence(path, "written", saved.error());
    return {};
}

} // namespace rq817

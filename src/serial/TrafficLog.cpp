#include "TrafficLog.h"

#include "PrintableBytes.h"
#include "RegularFiles.h"

namespace rq817 {

void TrafficLog::add(Direction direction, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    m_pieces.push_back({QDateTime::currentMSecsSinceEpoch(), direction, bytes.right(MaxBytes)});
    m_bytes += m_pieces.back().bytes.size();
    ++m_added;
    while (m_bytes > MaxBytes || m_pieces.size() > MaxPieces) {
        m_bytes -= m_pieces.front().bytes.size();
        m_pieces.pop_front();
    }
    Q_EMIT pieceAdded();
}

void TrafficLog::clear()
{
    m_pieces.clear();
    m_bytes = 0;
}

QString TrafficLog::format(const Piece &piece)
{
    static const char *const arrows[] = {"TX", "RX", "RX dropped"};
    const QString time =
        QDateTime::fromMSecsSinceEpoch(piece.atMs).toString(QStringLiteral("HH:mm:ss.zzz"));
    return QStringLiteral("%1 %2 %3\n%4    %5")
        .arg(time, QLatin1String(arrows[static_cast<int>(piece.direction)]),
             QString::fromLatin1(printableBytes(piece.bytes)), QString(time.size(), ' '),
             QString::fromLatin1(piece.bytes.toHex(' ')));
}

QString TrafficLog::save(const QString &path) const
{
    QByteArray text;
    for (const Piece &piece : m_pieces)
        text += format(piece).toUtf8() + '\n';
    if (const auto error = saveRegularFile(path, text))
        return fileErrorSentence(path, "written", *error);
    return {};
}

} // namespace rq817

#include "WorldMap.h"

#include "TypedCoordinates.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace rq817 {
namespace {

// The land outline, read once from the resource tools/world-outline made (its
// format is described there): rings of longitude and latitude in hundredths of a
// degree, longitudes unwrapped so that a ring crossing 180° runs on past it.
const QPainterPath &land()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.setFillRule(Qt::WindingFill);
        QFile file(QStringLiteral(":/world/WorldOutline.bin"));
        if (!file.open(QIODevice::ReadOnly))
            return p;
        QDataStream in(&file);
        in.setByteOrder(QDataStream::LittleEndian);
        char magic[4] = {};
        if (in.readRawData(magic, 4) != 4 || QByteArray(magic, 4) != "WOL1")
            return p;
        quint16 rings = 0;
        in >> rings;
        for (int r = 0; r < rings && in.status() == QDataStream::Ok; ++r) {
            quint16 points = 0;
            in >> points;
            QPolygonF ring;
            ring.reserve(points);
            for (int i = 0; i < points; ++i) {
                qint16 lon = 0, lat = 0;
                in >> lon >> lat;
                ring << QPointF(lon / 100.0, -lat / 100.0); // y grows southwards
            }
            if (in.status() == QDataStream::Ok)
                p.addPolygon(ring);
        }
        return p;
    }();
    return path;
}

// Width and height of a locator square in degrees, by its length.
QSizeF squareSize(int chars)
{
    switch (chars) {
    case 2:
        return {20, 10};
    case 4:
        return {2, 1};
    case 6:
        return {2.0 / 24, 1.0 / 24};
    case 8:
        return {2.0 / 240, 1.0 / 240};
    default:
        return {};
    }
}

} // namespace

QRectF locatorSquare(const Coordinates &point, int chars)
{
    const auto centre = positionOfLocator(locatorFor(point.latitude, point.longitude, chars));
    const Coordinates *c = std::get_if<Coordinates>(&centre);
    if (!c)
        return {};
    const QSizeF size = squareSize(chars);
    return {c->longitude - size.width() / 2, c->latitude + size.height() / 2, size.width(),
            -size.height()};
}

QString positionInWords(const Coordinates &point)
{
    QString words = degreesText(point);
    const QString locator = locatorFor(point.latitude, point.longitude, 6);
    if (!locator.isEmpty())
        words += QCoreApplication::translate("rq817::WorldMap", ", locator %1").arg(locator);
    return words;
}

WorldMap::WorldMap(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setAccessibleName(tr("World map"));
    setToolTip(tr("Click to place the position there"));
    describe();
}

QSize WorldMap::sizeHint() const
{
    return {360, 180};
}

void WorldMap::setPoint(std::optional<Coordinates> point)
{
    m_point = point;
    describe();
    update();
}

void WorldMap::setLocatorSquares(const QVector<int> &chars)
{
    m_squares = chars;
    update();
}

void WorldMap::setCloseUp(double degreesWide)
{
    m_closeUp = degreesWide;
    update();
}

QRectF WorldMap::view() const
{
    if (m_closeUp <= 0 || !m_point || width() <= 0 || height() <= 0)
        return {-180, 90, 360, -180};
    const double wide = std::min(m_closeUp, 360.0);
    const double high = std::min(wide * height() / width(), 180.0);
    const double west = std::clamp(m_point->longitude - wide / 2, -180.0, 180.0 - wide);
    const double north = std::clamp(m_point->latitude + high / 2, -90.0 + high, 90.0);
    return {west, north, wide, -high};
}

QPointF WorldMap::pixelOf(const Coordinates &point) const
{
    const QRectF v = view();
    return {(point.longitude - v.left()) / v.width() * width(),
            (point.latitude - v.top()) / v.height() * height()};
}

Coordinates WorldMap::positionAt(const QPointF &pixel) const
{
    const QRectF v = view();
    return {std::clamp(v.top() + pixel.y() / height() * v.height(), -90.0, 90.0),
            std::clamp(v.left() + pixel.x() / width() * v.width(), -180.0, 180.0)};
}

void WorldMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0xd6, 0xe8, 0xf5)); // sea
    const QRectF v = view();
    const double scale = width() / v.width();
    {
        painter.save();
        painter.setClipRect(rect());
        painter.scale(scale, height() / -v.height());
        painter.translate(-v.left(), v.top());
        painter.setPen(QPen(QColor(0x70, 0x80, 0x60), 0)); // cosmetic: one pixel at any scale
        painter.setBrush(QColor(0xe8, 0xe4, 0xc8));
        // Rings that cross 180° run on past it; drawn once more a turn to the west, they
        // show on the other edge too.
        painter.drawPath(land());
        painter.translate(-360, 0);
        painter.drawPath(land());
        painter.restore();
    }
    if (!m_point)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xc0, 0x30, 0x20), 1));
    for (int chars : m_squares) {
        const QRectF square = locatorSquare(*m_point, chars);
        if (square.isNull())
            continue;
        QRectF pixels(pixelOf({square.top(), square.left()}),
                      pixelOf({square.bottom(), square.right()}));
        pixels = pixels.normalized();
        // A square smaller than the mark is still shown, as a few pixels.
        if (pixels.width() < 3)
            pixels.adjust(-1.5, 0, 1.5, 0);
        if (pixels.height() < 3)
            pixels.adjust(0, -1.5, 0, 1.5);
        painter.drawRect(pixels);
    }
    const QPointF at = pixelOf(*m_point);
    painter.setPen(QPen(QColor(0xc0, 0x10, 0x10), 2));
    painter.drawLine(at - QPointF(6, 0), at - QPointF(2, 0));
    painter.drawLine(at + QPointF(2, 0), at + QPointF(6, 0));
    painter.drawLine(at - QPointF(0, 6), at - QPointF(0, 2));
    painter.drawLine(at + QPointF(0, 2), at + QPointF(0, 6));
}

void WorldMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    const Coordinates picked = positionAt(event->position());
    setPoint(picked);
    Q_EMIT pointPicked(picked);
}

// The arrow keys move the point a locator subsquare at a time, Shift a square.
void WorldMap::keyPressEvent(QKeyEvent *event)
{
    if (!m_point) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QSizeF step = squareSize(event->modifiers() & Qt::ShiftModifier ? 4 : 6);
    Coordinates moved = *m_point;
    switch (event->key()) {
    case Qt::Key_Left:
        moved.longitude -= step.width();
        break;
    case Qt::Key_Right:
        moved.longitude += step.width();
        break;
    case Qt::Key_Up:
        moved.latitude += step.height();
        break;
    case Qt::Key_Down:
        moved.latitude -= step.height();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    moved.latitude = std::clamp(moved.latitude, -90.0, 90.0);
    moved.longitude = std::clamp(moved.longitude, -180.0, 180.0);
    setPoint(moved);
    Q_EMIT pointPicked(moved);
}

void WorldMap::describe()
{
    setAccessibleDescription(m_point ? tr("Marked: %1").arg(positionInWords(*m_point))
                                     : tr("No position marked"));
}

} // namespace rq817

#pragma once

#include "AprsPosition.h"

#include <QRectF>
#include <QVector>
#include <QWidget>
#include <optional>

namespace rq817 {

// A map of the land (Natural Earth's coastlines, equirectangular) with a point
// marked and the locator squares around it drawn. A click on the map moves the
// point there. The view is the whole world, or a close-up centred on the point.
class WorldMap : public QWidget
{
    Q_OBJECT
public:
    explicit WorldMap(QWidget *parent = nullptr);

    void setPoint(std::optional<Coordinates> point);
    std::optional<Coordinates> point() const { return m_point; }
    // The locator squares drawn around the point, by their length in characters
    // (4: 2°×1°, 6: 5'×2.5', 8: 30"×15").
    void setLocatorSquares(const QVector<int> &chars);
    // Zero shows the whole world; otherwise the view is this many degrees of
    // longitude wide, centred on the point and kept on the globe.
    void setCloseUp(double degreesWide);

    // The view's edges in degrees: left is west, top is north.
    QRectF view() const;
    QPointF pixelOf(const Coordinates &point) const;
    Coordinates positionAt(const QPointF &pixel) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void pointPicked(rq817::Coordinates point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void describe();

    std::optional<Coordinates> m_point;
    QVector<int> m_squares{4};
    double m_closeUp = 0;
};

// The square of the locator of `chars` characters holding the point, in degrees
// (left west, top north, the height negative as latitudes fall southwards), or a
// null rectangle for a point off the globe.
QRectF locatorSquare(const Coordinates &point, int chars);

// "30.58333° N, 114.28333° E, locator OM70do".
QString positionInWords(const Coordinates &point);

} // namespace rq817

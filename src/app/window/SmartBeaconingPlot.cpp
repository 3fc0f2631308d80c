/*
 * Draws two curves against speed, the time between beacons and the heading change that sends one,
 * and puts the same values into words below them. refresh reads the fields through m_textOf and
 * gets either an error text or a set of values. An error empties both plots and becomes the
 * summary; values become one Curve for each CurvePlot. The curve functions hold their own copy of
 * the values, so a later repaint does not go back to the fields and shows the state of the last
 * refresh.
 */
#include "SmartBeaconingPlot.h"

#include "FieldTable.h"
#include "SmartBeaconing.h"
#include "ToolWindow.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <optional>

namespace rq817 {

// A text of the plot marked for translation, in the language spoken.
static QString translated(const char *text)
{
    return QCoreApplication::translate("rq817::SmartBeaconingPlot", text);
}

// One curve of y against speed, with the low and high speed marked.
class CurvePlot : public QWidget
{
public:
    // The title and the unit as marked for translation: drawn in the language spoken.
    CurvePlot(const char *title, const char *yUnit, QWidget *parent)
        : QWidget(parent)
        , m_title(title)
        , m_yUnit(yUnit)
    {
        setMinimumSize(420, 180);
        // The title and the unit are translated while painting, so a repaint is enough to renew
        // them; only the accessible name has to be set again.
        keepTranslated(this, [this] {
            setAccessibleName(translated(m_title));
            update();
        });
    }

    struct Curve
    {
        // Gives the height of the curve at a speed. A result that is not finite leaves a gap in
        // the line.
        std::function<double(double)> y;
        // paintEvent divides by xMax and yMax, so both must be above 0.
        double xMax = 1;
        double yMax = 1;
        double lowSpeed = 0;
        double highSpeed = 0;
        std::optional<double> ceiling; // a level drawn across, as 180° of heading
        QVector<double> yMarks;        // values figured on the left, as the two rates
    };

    void setCurve(std::optional<Curve> curve)
    {
        // Without a curve, the title, the frame and the speed caption are still drawn, but no
        // figures and no line.
        m_curve = std::move(curve);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), palette().base());
        const QFontMetrics fm = p.fontMetrics();
        // The left margin holds four digits, and the space below holds two rows of text. With a
        // font height of 16 and a widget height of 180, the area runs from 22 to 142, the speed
        // figures from 144 to 160 and the caption from 160 to 178.
        const QRectF area(fm.horizontalAdvance(QStringLiteral("0000")) + 8, fm.height() + 6,
                          width() - fm.horizontalAdvance(QStringLiteral("0000")) - 20,
                          height() - 3 * fm.height() - 12);
        p.setPen(palette().text().color());
        p.drawText(QRectF(0, 0, width(), fm.height() + 2), Qt::AlignHCenter, translated(m_title));
        p.drawText(
            QRectF(area.left(), area.bottom() + fm.height() + 2, area.width(), fm.height() + 2),
            Qt::AlignHCenter,
            QCoreApplication::translate("rq817::SmartBeaconingPlot",
                                        "speed (as the tracker counts it)"));
        p.drawRect(area);
        if (!m_curve)
            return;
        const Curve &c = *m_curve;
        // Turns curve values into widget coordinates, where y grows downwards. Heights are capped
        // at 1.05 times yMax, so a very high value ends just above the frame instead of far
        // outside the widget.
        auto at = [&](double x, double y) {
            return QPointF(area.left() + x / c.xMax * area.width(),
                           area.bottom() - std::min(y, c.yMax * 1.05) / c.yMax * area.height());
        };
        // Axis figures at the ends and at the two speeds.
        for (double x : {0.0, c.lowSpeed, c.highSpeed, c.xMax}) {
            const QPointF q = at(x, 0);
            p.drawText(QRectF(q.x() - 30, area.bottom() + 2, 60, fm.height()), Qt::AlignHCenter,
                       QString::number(x, 'g', 4));
        }
        // The ends first; a mark too close to a figure already drawn is left out.
        QVector<double> figured{0.0, c.yMax};
        figured += c.yMarks;
        QVector<double> drawnAt;
        for (double y : figured) {
            const QPointF q = at(0, y);
            // Marks closer than one text height would overlap. With a font height of 16, an area
            // 120 high and yMax 200, a mark at 20 lies 12 pixels above the 0 and is left out,
            // while one at 100 lies 60 above it and is drawn.
            if (std::any_of(drawnAt.begin(), drawnAt.end(),
                            [&](double taken) { return std::abs(taken - q.y()) < fm.height(); }))
                continue;
            drawnAt << q.y();
            p.drawText(QRectF(0, q.y() - fm.height() / 2.0, area.left() - 4, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'g', 4));
        }
        p.drawText(QRectF(area.left() + 4, area.top() + 2, area.width() - 8, fm.height()),
                   Qt::AlignLeft, translated(m_yUnit));

        p.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
        for (double x : {c.lowSpeed, c.highSpeed})
            p.drawLine(at(x, 0), QPointF(at(x, 0).x(), area.top()));
        // A ceiling above the axis end is left out; through the cap in `at` it would otherwise
        // appear at a wrong height.
        if (c.ceiling && *c.ceiling <= c.yMax)
            p.drawLine(at(0, *c.ceiling), at(c.xMax, *c.ceiling));

        // Sampled a pixel apart; a jump (as at the low speed) is drawn as a step.
        QPainterPath path;
        bool started = false;
        // At least two steps, so that an area shrunk to nothing does not lead to a division by
        // zero below.
        const int steps = std::max(2, int(area.width()));
        for (int i = 0; i <= steps; ++i) {
            const double x = c.xMax * i / steps;
            const double y = c.y(x);
            if (!std::isfinite(y)) {
                // The next finite sample then starts a new piece with moveTo, so no line bridges
                // the gap.
                started = false;
                continue;
            }
            if (started)
                path.lineTo(at(x, y));
            else
                path.moveTo(at(x, y));
            started = true;
        }
        // Cuts off what the cap in `at` lets rise above the frame; two pixels are left at the top
        // so that a line running along it keeps its thickness.
        p.setClipRect(area.adjusted(0, -2, 0, 0));
        p.setPen(QPen(QColor(0x20, 0x50, 0xb0), 2));
        p.drawPath(path);
    }

private:
    const char *m_title;
    const char *m_yUnit;
    std::optional<Curve> m_curve;
};

namespace {

// A round figure at or above the value, for an axis's end.
double roundUp(double value)
{
    // Zero and negative values have no logarithm; 1 still gives an axis that can be divided by.
    if (value <= 0)
        return 1;
    // The power of ten at or below the value. For 130 it is 100, and the steps try 100 and then
    // 200, which is returned; for 34 it is 10, and 10, 20 and 25 fail before 50.
    const double magnitude = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * magnitude >= value)
            return step * magnitude;
    }
    // In exact arithmetic the step of 10 already reaches the value; this covers rounding in the
    // logarithm.
    return 10 * magnitude;
}

} // namespace

SmartBeaconingPlot::SmartBeaconingPlot(std::function<QString(Field)> textOf, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_textOf(std::move(textOf))
{
    setObjectName(QStringLiteral("SmartBeaconingPlot"));
    closeOnEscape(this);
    auto *layout = new QVBoxLayout(this);
    m_interval = new CurvePlot(
        QT_TRANSLATE_NOOP("rq817::SmartBeaconingPlot", "Time between beacons"),
        QT_TRANSLATE_NOOP("rq817::SmartBeaconingPlot", "interval (as the tracker counts it)"),
        this);
    m_turn = new CurvePlot(
        QT_TRANSLATE_NOOP("rq817::SmartBeaconingPlot", "Heading change that sends a beacon"),
        QT_TRANSLATE_NOOP("rq817::SmartBeaconingPlot", "degrees"), this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("SmartBeaconingSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    layout->addWidget(m_interval, 1);
    layout->addWidget(m_turn, 1);
    layout->addWidget(m_summary);
    // Registered last, because refresh uses both plots and the label.
    keepTranslated(this, [this] {
        setWindowTitle(tr("Smart beaconing plot"));
        refresh();
    });
}

QString SmartBeaconingPlot::summary() const
{
    // This is the error text when the values could not be read.
    return m_summary->text();
}

void SmartBeaconingPlot::refresh()
{
    const auto read = smartBeaconingOf(m_textOf);
    if (const QString *error = std::get_if<QString>(&read)) {
        m_interval->setCurve(std::nullopt);
        m_turn->setCurve(std::nullopt);
        m_summary->setText(*error);
    } else {
        const SmartBeaconing v = std::get<SmartBeaconing>(read);
        // Leaves a quarter more room beyond the higher speed, so the level part after it shows.
        // Speeds of 5 and 60 give 75, rounded up to 100; speeds of 8 or less give an axis to 10.
        const double xMax = roundUp(std::max({v.lowSpeed, v.highSpeed, 8}) * 1.25);
        // The interval just above the low speed is its highest; with a low speed of 0
        // it grows without end towards standing still, so the axis stops at a
        // fiftieth of the speed shown.
        const double justAbove = std::max<double>(v.lowSpeed, xMax / 50) + 1e-9;
        // Both rates are included, so their marks fit on the axis even when the curve itself stays
        // lower. With xMax 100 and a low speed of 0, the curve is measured at speed 2.
        const double intervalMax = roundUp(
            std::max({double(v.slowRate), double(v.fastRate), beaconInterval(v, justAbove)}));
        m_interval->setCurve(CurvePlot::Curve{[v](double s) { return beaconInterval(v, s); },
                                              xMax,
                                              intervalMax,
                                              double(v.lowSpeed),
                                              double(v.highSpeed),
                                              std::nullopt,
                                              {double(v.slowRate), double(v.fastRate)}});
        // The axis reaches at least 180, so the ceiling line is always drawn. An angle of 28 gives
        // 33.6, rounded to 50, and the axis stays at 180; an angle of 160 gives 192 and an axis to
        // 200.
        m_turn->setCurve(CurvePlot::Curve{[v](double s) { return turnThreshold(v, s); },
                                          xMax,
                                          std::max(180.0, roundUp(v.turnAngle * 1.2)),
                                          double(v.lowSpeed),
                                          double(v.highSpeed),
                                          180.0,
                                          {double(v.turnAngle)}});
        // Each arg fills the lowest number left, in all its places, so the order of the calls must
        // follow the numbers; the fast rate fills both places of %3.
        m_summary->setText(
            tr("A beacon every %1 at or below speed %2, every %3 at or above speed %4, and "
               "every %3 × %4 / speed between (as the tracker counts speed and time). A turn "
               "sends one when the heading changes by more than %5° + %6 / speed, at most "
               "once every %7; above 180° no turn can.")
                .arg(v.slowRate)
                .arg(v.lowSpeed)
                .arg(v.fastRate)
                .arg(v.highSpeed)
                .arg(v.turnAngle)
                .arg(v.turnSlope)
                .arg(v.turnTime));
        // The values are shown whatever the mode; say when the tracker would not use them.
        if (!isSmartTransMode(m_textOf(Field::TransMode)))
            m_summary->setText(m_summary->text() +
                               tr(" The trans mode shown, %1, does not beacon by them.")
                                   .arg(m_textOf(Field::TransMode)));
    }
    // A drawn curve tells a screen reader nothing, so both plots carry the words, or the error, as
    // their description.
    m_interval->setAccessibleDescription(m_summary->text());
    m_turn->setAccessibleDescription(m_summary->text());
}

} // namespace rq817

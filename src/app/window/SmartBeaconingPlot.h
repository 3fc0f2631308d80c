#pragma once

#include "Field.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace rq817 {

class CurvePlot;

// A window of its own that draws what the seven smart-beaconing values do: the time
// between beacons against speed and the heading change that sends a beacon against
// speed, in the tracker's own units. It reads the values when told they changed.
class SmartBeaconingPlot : public QWidget
{
    Q_OBJECT
public:
    explicit SmartBeaconingPlot(std::function<QString(Field)> textOf, QWidget *parent = nullptr);

    // Draws the values the fields hold now.
    void refresh();
    // What the plots say, in words; also their accessible description.
    QString summary() const;

private:
    std::function<QString(Field)> m_textOf;
    CurvePlot *m_interval;
    CurvePlot *m_turn;
    QLabel *m_summary;
};

} // namespace rq817

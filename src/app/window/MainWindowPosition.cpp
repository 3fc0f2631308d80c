// The position editor behind the "Position..." button and the smart-beaconing plot
// the smart-beaconing frame offers.
#include "MainWindow.h"

#include "FieldTable.h"
#include "SmartBeaconingPlot.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace rq817 {
void MainWindow::buildPositionTools()
{
    // No room for a button in the frame: its context menu and a key offer the plot.
    QWidget *frame = m_frames.value(QStringLiteral("Smart beaconing"));
    auto *plot = new QAction(QStringLiteral("Plot smart beaconing..."), frame);
    plot->setObjectName(QStringLiteral("PlotSmartBeaconing"));
    plot->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    frame->setContextMenuPolicy(Qt::ActionsContextMenu);
    frame->addAction(plot);
    // The key works wherever the focus is in the window, a locked frame included.
    addAction(plot);
    connect(plot, &QAction::triggered, this, [this] {
        if (!m_smartBeaconingPlot) {
            m_smartBeaconingPlot =
                new SmartBeaconingPlot([this](Field f) { return text(f); }, this);
            for (Field f : SmartBeaconingFields)
                connect(qobject_cast<QLineEdit *>(m_fields[indexOf(f)]), &QLineEdit::textChanged,
                        m_smartBeaconingPlot, &SmartBeaconingPlot::refresh);
        }
        m_smartBeaconingPlot->refresh();
        m_smartBeaconingPlot->show();
        m_smartBeaconingPlot->raise();
        m_smartBeaconingPlot->activateWindow();
    });
}

} // namespace rq817

#pragma once

#include "AprsSymbols.h"

#include <QObject>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace rq817 {

class FieldControls;
class Form;
class ShownValues;
class SmartBeaconingPlot;

// The APRS tools of the window: the symbol picker for the Symbol and Overlay boxes, the
// APRS frequencies by region for the Frequency box, the line of notes on the values
// shown, the position editor and the smart-beaconing plot. Each sets the boxes as a
// user would, so undo, the hand-edit mark and the rules see a hand change; none of
// them ever stops a write.
class AprsTools : public QObject
{
    Q_OBJECT
public:
    AprsTools(Form &form, QWidget &window, FieldControls &fields, ShownValues &values);

    QPushButton *symbolButton() const { return m_symbolPicker; }
    QPushButton *positionButton() const { return m_position; }
    QAction *plotAction() const { return m_plot; }
    // The box the frequencies by region are offered for.
    QWidget *frequencyBox() const;
    // The frequencies under the Frequency box, which gets the keyboard.
    void openFrequencyMenu();

private:
    void buildPositionTools(Form &form);
    void pickSymbol();
    QMenu *frequencyMenu(QWidget *parent);
    void showAprsState();
    void showSymbol(const std::optional<AprsSymbol> &symbol, const QString &description);
    void showPlot();

    QWidget &m_window;
    FieldControls &m_fields;
    ShownValues &m_values;
    QPushButton *m_symbolPicker = nullptr;
    QLabel *m_aprsNotes = nullptr;
    QPushButton *m_position = nullptr;
    QAction *m_plot = nullptr;
    SmartBeaconingPlot *m_smartBeaconingPlot = nullptr;
};

} // namespace rq817

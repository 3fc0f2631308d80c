// The position editor behind the "Position..." button and the smart-beaconing plot
// the smart-beaconing frame offers.
#include "MainWindow.h"
#include "Translated.h"

#include "EnabledFollower.h"
#include "FieldTable.h"
#include "PositionEditor.h"
#include "SmartBeaconingPlot.h"
#include "SymbolPicker.h"
#include "WindowKeys.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace rq817 {

namespace {

} // namespace

void MainWindow::buildPositionTools()
{
    auto *position = make<QPushButton>("positionButton");
    keepTranslated(position, [position] {
        position->setText(tr("Position..."));
        position->setToolTip(tr("Make the virtual GPS position from coordinates or a locator (%1)")
                                 .arg(windowKeys::position().toString(QKeySequence::NativeText)));
    });
    // Its key is the menu bar's.
    new EnabledFollower(m_fields[indexOf(Field::VirtualGpsPosition)], position);
    // OK puts the text into the box as typing would: the rules, undo and the mark of
    // hand edits see it as the user's change.
    connect(position, &QPushButton::clicked, this, [this] {
        constexpr Field f = Field::VirtualGpsPosition;
        // Inside the position text a symbol may carry an overlay, which the Symbol box
        // cannot: the picker offers overlays here.
        const auto choose = [](QWidget *parent, const AprsSymbol &current) {
            return chooseSymbol(parent, current);
        };
        auto *editor = new PositionEditor(text(f), fieldRow(f).maxLength, choose, this);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor, &QDialog::accepted, this, [this, editor] {
            if (!m_fields[indexOf(f)]->isEnabled() || editor->text() == text(f))
                return;
            setText(f, editor->text());
            noteHandChange(f, false);
        });
        editor->open();
    });

    // No room for a button in the frame: its context menu and a key offer the plot.
    QWidget *frame = m_frames.value(QStringLiteral("smartBeaconingFrame"));
    auto *plot = new QAction(frame);
    keepTranslated(frame, [plot] { plot->setText(tr("Plot smart &beaconing...")); });
    plot->setObjectName(QStringLiteral("PlotSmartBeaconing"));
    plot->setShortcut(windowKeys::smartBeaconingPlot());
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
            connect(qobject_cast<QComboBox *>(m_fields[indexOf(Field::TransMode)]),
                    &QComboBox::currentTextChanged, m_smartBeaconingPlot,
                    &SmartBeaconingPlot::refresh);
        }
        m_smartBeaconingPlot->refresh();
        m_smartBeaconingPlot->show();
        m_smartBeaconingPlot->raise();
        m_smartBeaconingPlot->activateWindow();
    });
}

} // namespace rq817

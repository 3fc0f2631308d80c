// Hand edits, undo and redo, and the line that says where the values shown came from.
#include "MainWindow.h"

#include "TrackerCore.h"

#include <QLabel>
#include <QScopedValueRollback>

namespace rq817 {

bool MainWindow::hasHandEdits() const
{
    return m_history && m_history->isEdited();
}

// Asked once before hand edits would be replaced or dropped; nothing is asked when
// there are none.
bool MainWindow::mayReplaceHandEdits(const QString &question)
{
    return !hasHandEdits() || m_services.questioner.askYesNo(question);
}

// A change the user made: typing, a pick or a click. The program's own changes (a
// read's reply, Load Default, a file, undo) raise none of these; the guards are for
// what a user could still do meanwhile.
void MainWindow::noteHandChange(Field f, bool typing)
{
    if (m_filling || !m_history || m_core->session().task() != TrackerSession::Task::None)
        return;
    m_history->edited(*this, typing ? std::optional<Field>(f) : std::nullopt);
    showValuesOrigin();
}

void MainWindow::fill(const std::function<void()> &apply, const ValuesOrigin &origin)
{
    {
        const QScopedValueRollback filling(m_filling, true);
        apply();
    }
    m_history->filled(*this, origin);
    showValuesOrigin();
}

// Not while a sequence holds the settings.
void MainWindow::undo()
{
    if (m_core->session().task() == TrackerSession::Task::None)
        showHistoryStep(m_history->undo());
}

void MainWindow::redo()
{
    if (m_core->session().task() == TrackerSession::Task::None)
        showHistoryStep(m_history->redo());
}

void MainWindow::showHistoryStep(const EditHistory::Step *step)
{
    if (!step)
        return;
    {
        const QScopedValueRollback filling(m_filling, true);
        m_core->applyConfig(step->values);
    }
    showValuesOrigin();
}

void MainWindow::showValuesOrigin()
{
    const bool edited = hasHandEdits();
    setWindowModified(edited);
    const ValuesOrigin &origin = m_history->origin();
    const QString full = describeOriginInFull(origin, edited);
    m_origin->setText(m_origin->fontMetrics().elidedText(describeOrigin(origin, edited),
                                                         Qt::ElideMiddle, 2 * m_origin->width()));
    m_origin->setToolTip(full);
    m_origin->setAccessibleName(full);
}

} // namespace rq817

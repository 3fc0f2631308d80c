/*
 * Keeps the edit history of the settings a window shows in step with whatever changes them. A
 * change by hand arrives through the handChanged signal, a change by the program goes through fill
 * or show, and both then refresh the origin line and the window's modified mark. While the program
 * sets values, m_filling is raised so that signals coming back from the fields are not recorded as
 * hand edits. begin must run before fill, kept or showOrigin, since these use m_history without
 * testing it.
 */
#include "ShownValues.h"

#include "Accessibility.h"
#include "FieldControls.h"
#include "Form.h"
#include "TrackerCore.h"
#include "WindowControls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QWidget>

namespace rq817 {

// The window's texts keep the context their translations are made in ("rq817::MainWindow").

QString ShownValues::handEditsQuestion()
{
    return QCoreApplication::translate("rq817::MainWindow",
                                       "The settings shown were changed by hand and are neither "
                                       "written nor saved. Replace them?");
}

QString ShownValues::droppedEditsNote()
{
    return QCoreApplication::translate("rq817::MainWindow",
                                       "The settings shown were changed by hand and are neither "
                                       "written nor saved: leaving drops them.");
}

ShownValues::ShownValues(Form &form, QWidget &window, FieldControls &fields, TrackerCore &core,
                         Questioner &questioner)
    : QObject(&window)
    , m_window(window)
    , m_values(fields)
    , m_core(core)
    , m_questioner(questioner)
    , m_originLine(form.plainLabel({}, QStringLiteral("valuesOriginLabel")))
{
    // Beside the file buttons.
    m_originLine->setFont(form.smallPrint());
    m_originLine->setWordWrap(true);
    m_originLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hideFromAssistiveTechnologyWhileEmpty(m_originLine);
    connect(&fields, &FieldControls::handChanged, this, &ShownValues::noteHandChange);
}

void ShownValues::begin()
{
    // Until this runs, hasHandEdits answers false and noteHandChange drops what it hears.
    m_history = std::make_unique<EditHistory>(m_values);
}

bool ShownValues::idle() const
{
    return m_core.session().task() == TrackerSession::Task::None;
}

bool ShownValues::hasHandEdits() const
{
    return m_history && m_history->isEdited();
}

bool ShownValues::mayReplaceHandEdits(const QString &question)
{
    return !hasHandEdits() || m_questioner.askYesNo(question);
}

// The program's own changes (a read's reply, Load Default, a file, undo) raise none of
// these; the guards are for what a user could still do meanwhile.
void ShownValues::noteHandChange(Field f, bool typing)
{
    if (m_filling || !m_history || !idle())
        return;
    // Only typing names its field; a pick or a click passes none.
    m_history->edited(m_values, typing ? std::optional<Field>(f) : std::nullopt);
    showOrigin();
}

void ShownValues::fill(const std::function<void()> &apply, const ValuesOrigin &origin)
{
    {
        // The rollback restores the earlier value, also when apply throws, so a nested fill does
        // not lower the outer one's flag.
        const QScopedValueRollback filling(m_filling, true);
        apply();
    }
    m_history->filled(m_values, origin);
    showOrigin();
}

void ShownValues::filledBy(const ValuesOrigin &origin)
{
    // Unlike fill and kept, this leaves the line and the title's mark as they are until showOrigin
    // is next called.
    m_history->filled(m_values, origin);
}

void ShownValues::kept(const ValuesOrigin &origin)
{
    m_history->kept(m_values, origin);
    showOrigin();
}

void ShownValues::undo()
{
    if (idle())
        show(m_history->undo());
}

void ShownValues::redo()
{
    if (idle())
        show(m_history->redo());
}

bool ShownValues::canUndo() const
{
    return idle() && m_history->canUndo();
}

bool ShownValues::canRedo() const
{
    return idle() && m_history->canRedo();
}

void ShownValues::show(const EditHistory::Step *step)
{
    if (!step)
        return;
    {
        // Without the flag, a step taken from the history would come back as a new hand edit.
        const QScopedValueRollback filling(m_filling, true);
        m_core.applyConfig(step->values);
    }
    showOrigin();
}

void ShownValues::showOrigin()
{
    const bool edited = hasHandEdits();
    m_window.setWindowModified(edited);
    const ValuesOrigin &origin = m_history->origin();
    const QString full = describeOriginInFull(origin, edited);
    // The label wraps, so the text may take about two lines: at 200 pixels wide it is shortened to
    // 400. The tooltip and the accessible name keep it whole.
    m_originLine->setText(m_originLine->fontMetrics().elidedText(
        describeOrigin(origin, edited), Qt::ElideMiddle, 2 * m_originLine->width()));
    m_originLine->setToolTip(full);
    m_originLine->setAccessibleName(full);
}

} // namespace rq817

#include "EditHistory.h"

#include "FieldTable.h"

namespace rq817 {
namespace {

TrackerSettings copyOf(const SettingsControls &values)
{
    TrackerSettings copy;
    copyValues(values, copy);
    return copy;
}

} // namespace

EditHistory::EditHistory(const SettingsControls &values)
    : m_kept(copyOf(values))
{
    m_steps.append({m_kept, {}, std::nullopt, true});
}

void EditHistory::push(Step step)
{
    m_steps.erase(m_steps.begin() + m_current + 1, m_steps.end());
    m_steps.append(std::move(step));
    if (m_steps.size() > Limit)
        m_steps.removeFirst();
    m_current = m_steps.size() - 1;
}

void EditHistory::filled(const SettingsControls &values, const ValuesOrigin &origin)
{
    m_kept = copyOf(values);
    push({m_kept, origin, std::nullopt, true});
}

void EditHistory::edited(const SettingsControls &values, std::optional<Field> typedInto)
{
    Step &current = m_steps[m_current];
    if (sameValues(values, current.values))
        return;
    const bool atEnd = m_current + 1 == m_steps.size();
    if (typedInto && atEnd && current.typedInto == typedInto) {
        copyValues(values, current.values);
        return;
    }
    push({copyOf(values), current.origin, typedInto, false});
}

void EditHistory::kept(const SettingsControls &values, const ValuesOrigin &origin)
{
    m_kept = copyOf(values);
    Step &current = m_steps[m_current];
    copyValues(values, current.values);
    current.origin = origin;
    current.kept = true;
    // Typing after a save begins a step of its own.
    current.typedInto.reset();
}

const EditHistory::Step *EditHistory::undo()
{
    if (!canUndo())
        return nullptr;
    return &m_steps[--m_current];
}

const EditHistory::Step *EditHistory::redo()
{
    if (!canRedo())
        return nullptr;
    return &m_steps[++m_current];
}

bool EditHistory::isEdited() const
{
    const Step &current = m_steps[m_current];
    return !current.kept && !sameValues(current.values, m_kept);
}

} // namespace rq817

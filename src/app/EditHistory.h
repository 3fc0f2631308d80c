#pragma once

#include "TrackerSettings.h"
#include "ValuesOrigin.h"

#include <QList>
#include <optional>

namespace rq817 {

// The values the window showed after each fill (a read, Load Default, a file opened)
// and each hand edit, for undo and redo; and the values last filled in, saved or
// written, against which hand edits are told apart.
class EditHistory
{
public:
    struct Step
    {
        TrackerSettings values;
        ValuesOrigin origin;
        // Typing into this field made the step: more typing there joins it, so that
        // undo takes back a word, not a letter.
        std::optional<Field> typedInto;
        // These values were filled in, saved or written: going back to them by undo
        // or redo loses nothing.
        bool kept = false;
    };

    // Steps beyond this are forgotten, oldest first.
    static constexpr int Limit = 100;

    // The values at hand when the window is ready: the first step, and what counts as
    // kept.
    explicit EditHistory(const SettingsControls &values);

    // A fill: a step of its own; its values count as kept. Steps undone before it
    // cannot be redone any more.
    void filled(const SettingsControls &values, const ValuesOrigin &origin);
    // A change by hand; `typedInto` for typing into a text, nullopt for a click or a
    // pick, which are steps of their own.
    void edited(const SettingsControls &values, std::optional<Field> typedInto);
    // The values shown were saved or written: they count as kept, with `origin`.
    void kept(const SettingsControls &values, const ValuesOrigin &origin);

    // The step to show; nullptr when there is none to go to.
    const Step *undo();
    const Step *redo();
    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current + 1 < m_steps.size(); }

    // Whether the values shown are hand edits that were never kept and differ from
    // the values last filled in, saved or written.
    bool isEdited() const;
    const ValuesOrigin &origin() const { return m_steps[m_current].origin; }
    const TrackerSettings &current() const { return m_steps[m_current].values; }

private:
    void push(Step step);

    QList<Step> m_steps;
    qsizetype m_current = 0;
    TrackerSettings m_kept;
};

} // namespace rq817

#pragma once

#include "EditHistory.h"
#include "Field.h"
#include "ValuesOrigin.h"

#include <QObject>
#include <functional>
#include <memory>

class QLabel;
class QWidget;

namespace rq817 {

class FieldControls;
class Form;
class Questioner;
class TrackerCore;

// The values shown and their story: where they came from, the line that says so, the
// hand edits since (the title's mark), and undo and redo over the whole window.
class ShownValues : public QObject
{
    Q_OBJECT
public:
    // Asked before a read, Load Default or a file opened replaces values changed by
    // hand.
    static QString handEditsQuestion();
    // Said under Exit's or closing's question when leaving would drop values changed
    // by hand: one question, whose Yes leaves and drops them.
    static QString droppedEditsNote();

    // The line that says where the values came from is made on `form`.
    ShownValues(Form &form, QWidget &window, FieldControls &fields, TrackerCore &core,
                Questioner &questioner);

    // The history begins with the values start-up has filled in.
    void begin();

    // Whether the values shown were changed by hand since they were last filled in,
    // saved or written.
    bool hasHandEdits() const;
    // Asked once before hand edits would be replaced or dropped; nothing is asked when
    // there are none.
    bool mayReplaceHandEdits(const QString &question = handEditsQuestion());
    // A change the user made: typing, a pick or a click.
    void noteHandChange(Field f, bool typing);
    // The program fills in values: `apply` sets them, and they count as `origin`'s.
    void fill(const std::function<void()> &apply, const ValuesOrigin &origin);
    // Values shown since a sequence ended: a read's as `origin`'s, when they changed.
    void filledBy(const ValuesOrigin &origin);
    // The values shown were saved or written as `origin` says.
    void kept(const ValuesOrigin &origin);
    const ValuesOrigin &origin() const { return m_history->origin(); }
    const TrackerSettings &current() const { return m_history->current(); }

    // Not while a sequence holds the settings.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    // The line beside the file buttons and the title's mark.
    void showOrigin();

private:
    void show(const EditHistory::Step *step);
    bool idle() const;

    QWidget &m_window;
    const FieldControls &m_values;
    TrackerCore &m_core;
    Questioner &m_questioner;
    QLabel *m_originLine;
    std::unique_ptr<EditHistory> m_history; // made once start-up has filled the lists
    bool m_filling = false;                 // the program, not the user, sets values
};

} // namespace rq817

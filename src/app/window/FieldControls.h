#pragma once

#include "FieldTable.h"
#include "SettingsControls.h"

#include <QObject>
#include <array>

class QButtonGroup;
class QComboBox;

namespace rq817 {

class Form;

// Every setting in a control of its own, made from the settings table on the form:
// the values in and out, the enabled states, and the changes the user makes.
class FieldControls : public QObject, public SettingsControls
{
    Q_OBJECT
public:
    explicit FieldControls(Form &form);

    QString text(Field f) const override;
    void setText(Field f, const QString &text) override;
    int state(Field f) const override;
    void setState(Field f, int state) override;
    bool isEnabled(Field f) const override;
    void setEnabled(Field f, bool enabled) override;
    void addItems(Field f, const QStringList &items) override;

    // The caption beside a field.
    void setCaptionEnabled(Field f, bool enabled);
    // What an empty text box shows in grey.
    void setPlaceholder(Field f, const QString &text);

    // The field's control; the output mode's first button stands for its group.
    QWidget *control(Field f) const { return m_controls[indexOf(f)]; }
    // Locks the frames, not the controls, leaving each control's own enabled state
    // alone: the rules and the tracker's reply may change it meanwhile, and it shows
    // again when the frames are unlocked.
    void setLocked(bool locked);
    // A pick the user made through a tool (a symbol chosen by name), told to the rules
    // as a pick in the list.
    void notePicked(Field f);

Q_SIGNALS:
    // A change the user made: typing (a word, for undo), a pick or a click.
    void handChanged(Field f, bool typing);
    // A paste refused whole, and why.
    void pasteRefused(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(Form &form, const FieldRow &field);

    std::array<QWidget *, FieldCount> m_controls{};
    std::array<QWidget *, FieldCount> m_captions{};
    QButtonGroup *m_outputGroup = nullptr;
};

// Adding the first item to an empty Qt list selects it; these lists start with no
// selection and keep whatever text they were given.
void appendKeepingText(QComboBox *box, const QStringList &items);
// An editable list's text field is a control of its own to a screen reader, and
// gets the list's name too.
void nameForAssistiveTechnology(QWidget *widget, const QString &name);

} // namespace rq817

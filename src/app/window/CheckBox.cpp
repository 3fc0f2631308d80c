#include "CheckBox.h"

namespace rq817 {

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

void CheckBox::nextCheckState()
{
    // Greyed goes to checked, like every state that is not checked. Qt counts greyed
    // as checked, so setCheckState, not setChecked: it raises stateChanged all the same.
    setTristate(false);
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace rq817

#pragma once

#include <QCheckBox>

namespace rq817 {

// A settings check box. Only a read of the tracker greys it (Qt's partly checked
// state); a click by the user takes it to checked or unchecked, never back to greyed.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &text, QWidget *parent = nullptr);

protected:
    void nextCheckState() override;
};

} // namespace rq817

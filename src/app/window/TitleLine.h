#pragma once

#include <QObject>

class QLabel;

namespace rq817 {

class Form;

// The title line at the form's foot. It lights up under the pointer and goes dark
// again only when the pointer crosses the bare background, which the background
// button covers.
class TitleLine : public QObject
{
public:
    explicit TitleLine(Form &form);

    QLabel *label() const { return m_title; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLook(const QColor &colour, bool underline);

    QLabel *m_title;
    QObject *m_background;
};

} // namespace rq817

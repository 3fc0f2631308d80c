/*
 * Keeps one label's look in step with the pointer: one event filter on the label and the
 * background tells them apart by the watched object and restyles the label.
 */
#include "TitleLine.h"

#include "Form.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace rq817 {

TitleLine::TitleLine(Form &form)
    : QObject(&form)
    , m_title(form.plainLabel(QStringLiteral("Velmorant RQ817 APRS Tracker"),
                              QStringLiteral("titleLine")))
    , m_background(form.background())
{
    for (QWidget *hover :
         {static_cast<QWidget *>(m_title), static_cast<QWidget *>(form.background())}) {
        // Qt sends a widget MouseMove without a pressed button only while tracking is on; without
        // this, plain hovering would never reach the filter.
        hover->setMouseTracking(true);
        hover->installEventFilter(this);
    }
}

bool TitleLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_title)
            setLook(Qt::blue, true);
        else if (watched == m_background)
            setLook(Qt::black, false);
    }
    return QObject::eventFilter(watched, event);
}

void TitleLine::setLook(const QColor &colour, bool underline)
{
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_title->setPalette(palette);
    QFont font = m_title->font();
    font.setUnderline(underline);
    m_title->setFont(font);
}

} // namespace rq817

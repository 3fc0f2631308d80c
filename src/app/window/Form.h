#pragma once

#include "WindowLayout.h"

#include <QHash>
#include <QWidget>
#include <utility>

class QLabel;
class QPushButton;

namespace rq817 {

class FormStyle;

// The form as it was designed: the background button behind everything, the frames,
// and every control placed by the layout table, inside its frame or on the form.
class Form : public QWidget
{
public:
    explicit Form(QWidget *parent);

    // Each control is made inside its frame, not moved there afterwards: a move makes
    // it take up the frame's font once more, and a list then builds its popup at once.
    template <typename Control, typename... Args> Control *make(const QString &name, Args &&...args)
    {
        const ControlLayout *layout = controlLayout(name);
        Q_ASSERT_X(layout, "Form", qPrintable(name));
        QWidget *parent = layout->frame ? frame(QLatin1String(layout->frame)) : this;
        auto *widget = new Control(std::forward<Args>(args)..., parent);
        widget->setObjectName(name);
        widget->setGeometry(fromTwips(layout->twips));
        return widget;
    }
    QLabel *plainLabel(const QString &text, const QString &name);

    QWidget *frame(const QString &name) const { return m_frames.value(name); }
    // Gives `widget` the form's touches to the style (FormStyle.h), as the frames have.
    void useFormStyle(QWidget *widget);
    // Lies behind everything; only the gaps between the frames reach it.
    QPushButton *background() const { return m_background; }
    // The font of the small print: the device label, where the values came from.
    QFont smallPrint() const;

    // Tab goes through the frames in the order they are laid out, and inside each from
    // top to bottom and left to right; the buttons on the form come last.
    void setTabOrderByLayout();

private:
    QHash<QString, QWidget *> m_frames;
    FormStyle *m_style;
    QPushButton *m_background = nullptr;
};

} // namespace rq817

#include "Form.h"

#include "Accessibility.h"
#include "FormStyle.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <tuple>

namespace rq817 {

Form::Form(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form"));
    setFixedSize(fromTwips({0, 0, ClientWidthTwips, WindowHeightTwips}).size());

    m_background = make<QPushButton>(QStringLiteral("backgroundButton"));
    m_background->setFlat(true);
    m_background->setFocusPolicy(Qt::NoFocus);
    hideFromAssistiveTechnology(m_background);

    m_style = new FormStyle;
    for (const FrameLayout &f : frameLayouts()) {
        QWidget *parent = f.parent ? frame(QLatin1String(f.parent)) : this;
        auto *frame = new QGroupBox(parent);
        keepTranslated(frame, [frame, caption = f.caption] {
            frame->setTitle(*caption ? QCoreApplication::translate("FieldTable", caption)
                                     : QString());
        });
        frame->setObjectName(QLatin1String(f.name));
        frame->setStyle(m_style);
        frame->setGeometry(fromTwips(f.twips));
        m_frames.insert(QLatin1String(f.name), frame);
    }
    // A child after the frames, so deleted after the frames that use it.
    m_style->setParent(this);
}

// The style stays the form's last child made so far, so that it goes after every
// widget that uses it.
void Form::useFormStyle(QWidget *widget)
{
    widget->setStyle(m_style);
    m_style->setParent(nullptr);
    m_style->setParent(this);
}

QLabel *Form::plainLabel(const QString &text, const QString &name)
{
    auto *label = make<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont Form::smallPrint() const
{
    QFont tiny = font();
    tiny.setPixelSize(9);
    return tiny;
}

void Form::setTabOrderByLayout()
{
    QHash<const QWidget *, int> frameRank;
    for (const FrameLayout &f : frameLayouts()) {
        if (!f.parent)
            frameRank.insert(frame(QLatin1String(f.name)), frameRank.size());
    }
    auto rank = [&](const QWidget *w) {
        for (const QWidget *p = w; p && p != this; p = p->parentWidget()) {
            if (frameRank.contains(p))
                return frameRank.value(p);
        }
        return static_cast<int>(frameRank.size());
    };
    QList<QWidget *> focusable;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->window() == window() && w->focusPolicy() & Qt::TabFocus && !w->focusProxy())
            focusable << w;
    }
    std::stable_sort(focusable.begin(), focusable.end(), [&](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(this, QPoint());
        const QPoint pb = b->mapTo(this, QPoint());
        return std::make_tuple(rank(a), pa.y(), pa.x()) < std::make_tuple(rank(b), pb.y(), pb.x());
    });
    for (qsizetype i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1], focusable[i]);
}

} // namespace rq817

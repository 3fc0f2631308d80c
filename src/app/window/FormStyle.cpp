#include "FormStyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>

namespace rq817 {
namespace {

constexpr int CaptionIndent = 6;
constexpr int CaptionPadding = 2;

} // namespace

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl sub, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, sub, widget);

    const QFontMetrics metrics = box->fontMetrics;
    const int lineY = box->text.isEmpty() ? 0 : metrics.height() / 2;
    switch (sub) {
    case SC_GroupBoxLabel:
        if (box->text.isEmpty())
            return {};
        return {CaptionIndent, 0, metrics.horizontalAdvance(box->text) + 2 * CaptionPadding,
                metrics.height()};
    case SC_GroupBoxFrame:
        return box->rect.adjusted(0, lineY, 0, 0);
    case SC_GroupBoxContents:
        return box->rect.adjusted(1, qMax(lineY * 2, 1), -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
        control == CC_ToolButton && button) {
        QStyleOptionToolButton plain = *button;
        plain.features &= ~QStyleOptionToolButton::HasMenu;
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        return;
    }
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame =
        subControlRect(control, option, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1);
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);

    painter->save();
    painter->setPen(box->palette.color(QPalette::Mid));
    painter->drawLine(frame.bottomLeft(), frame.topLeft());
    painter->drawLine(frame.bottomLeft(), frame.bottomRight());
    painter->drawLine(frame.bottomRight(), frame.topRight());
    if (label.isEmpty()) {
        painter->drawLine(frame.topLeft(), frame.topRight());
    } else {
        painter->drawLine(frame.topLeft(), QPoint(label.left() - 1, frame.top()));
        painter->drawLine(QPoint(label.right() + 1, frame.top()), frame.topRight());
        proxy()->drawItemText(painter, label.adjusted(CaptionPadding, 0, 0, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

} // namespace rq817

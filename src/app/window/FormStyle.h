#pragma once

#include <QProxyStyle>

namespace rq817 {

// The form's own touches to the style: frames with their caption on the border line,
// as the window was designed, rather than above it where the caption would take a row
// from every frame; and arrow buttons that open a menu without the style's small menu
// mark beside the arrow, which would say it twice. A style for these widgets alone: a
// style sheet would do the same for a tenth of the start-up time.
class FormStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};

} // namespace rq817

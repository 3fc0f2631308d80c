#pragma once

#include <QProxyStyle>

namespace rq817 {

// The style Qt chose for the program, with one change: the menu bar's overflow button
// gets its icon only when it is first drawn. Loading that icon makes Qt read all its
// image plugins (GIF, ICO, JPEG), a tenth of the window's making, for a button that
// shows only when the menus do not fit.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit DeferredIconStyle(const QString &baseStyle);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

} // namespace rq817

#pragma once

#include <functional>

class QWidget;

namespace rq817 {

// Sets a widget's texts now and again each time the application's language changes,
// so that each text is made in one place whatever language it is shown in. The
// widget owns what watches it.
void keepTranslated(QWidget *widget, std::function<void()> setTexts);

} // namespace rq817

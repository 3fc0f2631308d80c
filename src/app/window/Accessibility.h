#pragma once

class QLabel;
class QWidget;

namespace rq817 {

// Keeps a widget out of what assistive technology presents: it is reported as
// invisible, so a screen reader passes over it. For the background button, which
// does nothing, and for labels while they are empty.
void hideFromAssistiveTechnology(QWidget *widget);
void hideFromAssistiveTechnologyWhileEmpty(QLabel *label);

} // namespace rq817

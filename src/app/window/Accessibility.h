#pragma once

class QLabel;
class QWidget;

namespace rq817 {

// Keeps a widget out of what assistive technology presents: it is reported as
// invisible, so a screen reader passes over it. For the background button, which
// does nothing, and for labels while they are empty.
void hideFromAssistiveTechnology(QWidget *widget);
void hideFromAssistiveTechnologyWhileEmpty(QLabel *label);

// Every list is presented by its name ("SSID": its accessible name, else its
// caption) and gives the value shown as its value. Qt's own interface for a list
// presents the value shown as the name on Linux as soon as there is one, so a filled
// list would be heard as "7". Each list asks for it; once takes effect for all.
void presentListsByName();

} // namespace rq817

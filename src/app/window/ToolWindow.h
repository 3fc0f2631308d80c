#pragma once

class QWidget;

namespace rq817 {

// A window beside the main one (the traffic, a verify's table, the smart-beaconing
// plot) closes on Escape, as the dialogs and menus do.
void closeOnEscape(QWidget *window);

} // namespace rq817

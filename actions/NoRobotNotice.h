#pragma once
// What both action editors say when Connect finds no robot on the USB link: that none answered
// and what to check, in the interface language. A Connect that fails in silence looks like a
// button that does nothing.

class QWidget;

namespace actions {

// A warning box over parent, with one button; returns when the user has closed it.
void showNoRobotAnswered(QWidget *parent);

} // namespace actions

#pragma once
// What the hand on a child run of the flowchart IDE can do to its window, as a pupil does it:
// steps taken from the palette and dropped on the canvas, a step opened by two releases at one
// place, a drop-down list picked by mouse, a file dialog answered. It reports on stdout, which
// the parent test reads; a road ends the program's event loop with its exit code.

#include "../window/ModalDriver.h"

#include <QPointF>
#include <QString>

class FakeHidState;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace flow {
class MainWindow;
class supermodule;
} // namespace flow

namespace nerivo_driver {

// One line for the parent.
void say(const QString &line);
// The whole program's C text, as a download builds it, between marker lines the parent looks for.
void sayProgramText();
// Lets the program run until the driver has done its steps; says so when it has not.
bool waitUntilDriven(const ModalDriver &driver);
// Ends the road: the modal dialogs nobody expected are reported, then the event loop ends.
void finish(const ModalDriver &driver, int exitCode);

// Puts the fake controller behind the program's HID link (no real HID peer exists); called
// before start-up makes the link, which then stays this one.
void plugInFakeController();
// The fake controller plugged in, else none.
FakeHidState *fakeController();

void click(QWidget *widget);
// The palette's icon of the step type, its category opened for it; none when it shows none.
QLabel *paletteIcon(flow::MainWindow &window, int category, int typeId);
// Opens the palette's category and drops its entry of that type at the scene position, as the
// palette's drag hands it over (the window system's drag is out of this hand's reach); the new
// step, or none.
flow::supermodule *dropFromPalette(flow::MainWindow &window, int category, int typeId, const QPointF &at);
// Two presses and releases at one place on the step, as a user opens it.
void doubleRelease(flow::MainWindow &window, flow::supermodule *step);
// Opens the list and clicks its row; whether the box then shows that row.
bool pickWithMouse(QComboBox *box, int row);
// Answers a file dialog with the path typed in full.
ModalDriver::Step chooseFile(const QString &path);
// Presses the button, whose menu then runs, and clicks the entry of that text in the open menu;
// false when the menu has no such entry.
bool clickMenuEntry(QPushButton *button, QMenu *menu, const QString &text);
// Waits for the download dialog's end (done, failed or a compile error), says it with its
// reason ("download ended: …") and closes the dialog with its button.
void answerDownloadEnd(ModalDriver &driver);

} // namespace nerivo_driver

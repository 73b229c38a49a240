#pragma once
// The roads a child run of the flowchart IDE can take, one function each: each acts on the
// window once it is up, says what it did and saw, and ends the event loop with its exit code
// (0 when it got to its end). Files come from the environment: NV_DRIVE_FILE names the project
// a road saves. NV_DRIVE_ANSWERS ("|" between answers) answers the message boxes that come
// before the window is free for a road (the recovery prompt, a refused command-line file), each
// said with its title, text and buttons and answered by the button of that text.

namespace flow {
class MainWindow;
}

namespace nerivo_driver {

// An if step from the palette, a temperature clause set by mouse and a second clause with a
// chosen variable, saved as the project file.
void setTwoClauses(flow::MainWindow &window);
// The project the command line opened gets a play step whose page is typed in its dialog,
// and is saved under a new name through Save As.
void playPageAndSaveAs(flow::MainWindow &window);
// A sub-program made and named from the palette's program page, given a wait step, and a
// call to it in the main program with an argument typed in its dialog; saved.
void callSubProgram(flow::MainWindow &window);
// The project the command line opened, named and downloaded to a removable disk.
void downloadOpened(flow::MainWindow &window);
// An LED symbol step from the palette, its picture drawn by mouse on its own-drawing page;
// saved as the project file.
void drawSymbolAndSave(flow::MainWindow &window);
// A wait step from the palette with the C panel open, saved; its dialog cancelled, closed
// unchanged and then given a new time; undone and redone by key; dragged off its chain and the
// drag undone; saved again.
void undoDialogEdits(flow::MainWindow &window);
// Every category of the palette opened and each step's icon looked at, then a condition from
// the palette whose branch starts are looked at on the chart.
void lookAtPictures(flow::MainWindow &window);
// The free LED picture step under the main step of the project the command line opened: its
// picture changed by mouse in its dialog, the project saved.
void editScreenPictureAndSave(flow::MainWindow &window);
// The file menu's examples entry opens NV_DRIVE_EXAMPLE from the examples folder; the chart,
// shown as C, is saved through Save, which asks for its name.
void openExampleAndSave(flow::MainWindow &window);
// A wait step from the palette, Save answered with the name typed in the dialog (NV_DRIVE_FILE,
// perhaps without its ending), New, then the first entry of the recent list opened.
void saveTypedNameAndReopen(flow::MainWindow &window);
// A wait step added to the project the command line opened and the recovery copy written as
// the timer writes it; the program then stays up with its changes unsaved, to be killed.
void leaveUnsavedChanges(flow::MainWindow &window);
// The action editor opened by the toolbar: Connect without a controller, then with the fake
// one plugged in; the torque switches clicked at the left end, the middle and the right end of
// each pill, with servos 1 and 2 locked.
void connectAndSwitchTorque(flow::MainWindow &window);
// The action editor opened on the project the command line opened: every page shown by a
// click on its name, every step of a page by a click on it and a servo row chosen; page 2's
// repeat count typed as 7; the project saved by the editor's Save.
void clickThroughPagesAndSave(flow::MainWindow &window);
// The project the command line opened handed to the C editor through the code menu, and
// downloaded from there onto a removable disk; then the Python file NV_DRIVE_FILE opened
// through Open, in the Python editor. Each editor's program name is said.
void downloadFromTheEditors(flow::MainWindow &window);
// A wait step and Save As for each path of NV_DRIVE_FILES ("|" between them); then, when
// NV_DRIVE_GO names a file, waiting until it is there; the same for NV_DRIVE_FILES_AFTER; the
// recent-file menu as the file button's menu shows it; then Close in the file menu, or, with NV_DRIVE_STAY set, the program
// stays up to be killed.
void saveLessonsAndQuit(flow::MainWindow &window);
// A chain of NV_DRIVE_STEPS steps appended from the palette, each dropped under the chain's end
// after scrolling to it, a New Line every NV_DRIVE_COLUMN steps (none for 0); saved as
// NV_DRIVE_FILE and opened again, the chart said each time; then the scroll bar along which
// the chain grew dragged to its end, whether the chain's end shows said, and the canvas left so
// for NV_DRIVE_HOLD ms when set.
void appendLongChainAndReopen(flow::MainWindow &window);
// The chart the command line opened, said (every step's place, the steps the canvas cannot be
// scrolled to, the scroll range), saved as NV_DRIVE_FILE and opened again twice, said each time.
void openAndOpenAgain(flow::MainWindow &window);
// A loop and an if after it from the palette, then the step of the case NV_DRIVE_CASE dropped
// where the case releases it; says what it joined.
void dropWhereReleased(flow::MainWindow &window);
// The chart the command line opened: every condition's branch words said with what they lie
// on, beside which line they stand and how the canvas shows them; again after a wait step is
// dropped on the first empty yes line, and after that drop is undone.
void lookAtBranchWords(flow::MainWindow &window);
// What the window shows after the start (the recovery prompt answered): file, modified mark,
// title and program text; a modified chart with a file is then saved by the menu's Save.
void showRecovered(flow::MainWindow &window);
// Downloaded as "Demo42" onto the RV 153's disk, then, with that disk gone, again: the window
// says the program compiled and what it waits for, a memory stick comes, every question about
// it is answered Yes. Says the states, the questions, make's folders, the model and the
// stick's files; the stick's image is copied to NV_DRIVE_DELIVERED.
void downloadToAStick(flow::MainWindow &window);
// With a controller's disk plugged in and no firmware or module package beside the program:
// the more menu's firmware update, then the AI vision module upgrade's Download; says what
// each window shows.
void updateWithoutFiles(flow::MainWindow &window);
// NV_DRIVE_EXAMPLE from the examples folder reached another way than the examples entry
// (NV_DRIVE_WAY: "open" through the file menu's Open, "recent" as the recent list's first
// entry, else as the command line opened it); said as opened, then saved by Ctrl+S, which
// asks for a name (NV_DRIVE_FILE).
void openExampleAnotherWay(flow::MainWindow &window);

// The chart the command line opened: a servo step dropped on each branch of its innermost
// condition where a pupil aims at it (its word, its line, beside the step's side), each drop
// said with what it joined and the program's C text, then undone.
void dropOnBranches(flow::MainWindow &window);

} // namespace nerivo_driver

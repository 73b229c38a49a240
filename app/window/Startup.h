#pragma once
// The block IDE's entry: builds every process-wide service in its fixed order, shows the
// main window, runs the event loop and shuts down in its own order. When a device service is
// not installed it logs which and returns 1 before any window is made.
int runBlockIde(int argc, char **argv);

// The steps of start-up that the block model depends on, shared with the test programs so
// that they run the program's own wiring. First, before any block exists: the block mode
// and the block factory.
void startBlockMode();
// Later, once the texts and LED tables are built: the argument validators and linkage, the
// catalogue, the services of the block model, the device link's host and services, the live
// run and the palettes of the current controller type.
void startBlockModel();
// Everything that the main window stands on, in start-up order: the saved controller type,
// the block mode, the language and texts, the LED tables, the style sheet, the block model and
// the interface font. The configuration must be loaded. Tests build the program's own window on
// it.
void startBlockIdeServices();
class StartupFonts;
// The same, with the system's fonts read by the worker start-up began: only the font waits for
// it.
void startBlockIdeServices(StartupFonts &fonts);

class MainWindow;
class QStringList;
// The pictures the window reads on its way to its first frame, which start-up decodes on a
// worker thread while the services start.
QStringList firstWindowPictures();
// The saved controller type (a type not supported: the default), made the current one.
int applySavedControllerType();
// Opens, once the event loop runs, the project the command line names, or the one the run
// before a switch restart had open.
void openStartupProject(MainWindow &window);
// The argument list (program path first) of the program started again by a restart: this
// run's options and the project now open.
QStringList restartArguments(const MainWindow &window);

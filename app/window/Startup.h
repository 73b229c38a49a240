#pragma once
// The block IDE's entry: builds every process-wide service in its fixed order, shows the
// main window, runs the event loop and shuts down in its own order.
int runBlockIde(int argc, char **argv);

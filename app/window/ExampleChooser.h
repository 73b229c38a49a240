#pragma once
// The file menu's examples: block projects installed in "examples" beside the program, where
// an installed copy cannot write. The open dialog starts there; the main window opens the
// lesson chosen as a new untitled project, so that Save asks for a name and the lesson itself
// is never written over. A lesson reached another way (File > Open, the command line, the
// restart of a controller switch) opens as a copy just the same.

#include <QString>

class QWidget;

class ExampleChooser
{
public:
    // The project the user picks there, or empty when the dialog is cancelled.
    static QString choose(QWidget *parent);
};

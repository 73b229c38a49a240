#pragma once
// The file menu's examples: block projects installed in "examples" beside the program, where
// an installed copy cannot write. The open dialog starts there; the main window opens the
// lesson chosen as a new untitled project, so that Save asks for a name and the lesson itself
// is never written over.

#include <QString>

class QWidget;

class ExampleChooser
{
public:
    // "examples" beside the program.
    static QString folder();
    // The project the user picks there, or empty when the dialog is cancelled.
    static QString choose(QWidget *parent);
};

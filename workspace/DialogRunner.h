#pragma once
// How the canvas runs one of its modal dialogs (the new-variable dialog, the custom block
// editor). Each dialog class is run by one installed runner: its own modal loop
// (ModalDialogRunner) from the start, which is what the program uses; a test installs a runner
// that plays the user on the dialog and returns without blocking.

template <class Dialog> class DialogRunner
{
public:
    virtual ~DialogRunner() = default;
    // The dialog's result, as QDialog::exec() gives it.
    virtual int run(Dialog &dialog) = 0;

    // Runs the dialog with the installed runner.
    static int runInstalled(Dialog &dialog) { return slot()->run(dialog); }
    // Makes runner the one dialogs of the class are run by (not owned; null: the modal loop
    // again) and gives back the one it replaces.
    static DialogRunner *install(DialogRunner *runner);

private:
    static DialogRunner *modal();
    static DialogRunner *&slot()
    {
        static DialogRunner *installed = modal();
        return installed;
    }
};

// The dialog's own modal loop.
template <class Dialog> class ModalDialogRunner : public DialogRunner<Dialog>
{
public:
    int run(Dialog &dialog) override { return dialog.exec(); }
};

template <class Dialog> DialogRunner<Dialog> *DialogRunner<Dialog>::modal()
{
    static ModalDialogRunner<Dialog> loop;
    return &loop;
}

template <class Dialog> DialogRunner<Dialog> *DialogRunner<Dialog>::install(DialogRunner *runner)
{
    DialogRunner *previous = slot();
    slot() = runner ? runner : modal();
    return previous;
}

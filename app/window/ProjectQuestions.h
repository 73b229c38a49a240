#pragma once
// What the main window's project commands ask the user. The window answers them with its
// dialogs (ProjectDialogs); a test installs answers of its own.

class QString;

class ProjectQuestions
{
public:
    virtual ~ProjectQuestions() = default;
    // The file to open (save false) or to write (save true); empty when the user cancelled.
    virtual QString chooseFile(const QString &caption, const QString &filter, bool save) = 0;
    // Whether to save the modified project first: 0 yes, 1 no, 2 cancel (-1: the box was closed).
    virtual int saveQuestion() = 0;
    // Whether to switch to the controller of the type, which a project being opened was made
    // for: true yes.
    virtual bool switchQuestion(int projectType) = 0;
    // An error box: the message, then the file and the reason.
    virtual void showError(const QString &title, const QString &text, const QString &details) = 0;
};

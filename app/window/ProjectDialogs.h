#pragma once
#include "app/window/ProjectQuestions.h"

class QWidget;

// The project questions as the program asks them, each modal over the window: a file dialog
// in the folder last used, the save question, the question whether to switch the controller
// and a critical message box.
class ProjectDialogs : public ProjectQuestions
{
public:
    explicit ProjectDialogs(QWidget *window) : m_window(window) {}

    QString chooseFile(const QString &caption, const QString &filter, bool save) override;
    int saveQuestion() override;
    bool switchQuestion(int projectType) override;
    void showError(const QString &title, const QString &text, const QString &details) override;

private:
    QWidget *m_window;
};

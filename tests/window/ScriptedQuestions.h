#pragma once
// The user's side of the main window's project questions, played by a test instead of the
// dialogs: file names from a queue (a cancelled dialog once it is empty), save answers from a
// queue and then a standing answer, No to a switch of the controller, error boxes kept (and
// logged, so that none goes unseen).

#include "app/window/ProjectQuestions.h"

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

class ScriptedQuestions : public ProjectQuestions
{
public:
    QString chooseFile(const QString &, const QString &, bool) override
    {
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    int saveQuestion() override
    {
        ++saveQuestions;
        return saveAnswers.isEmpty() ? saveAnswer : saveAnswers.takeFirst();
    }
    bool switchQuestion(int projectType) override
    {
        switchQuestions << projectType;
        return false;
    }
    void showError(const QString &, const QString &text, const QString &more) override
    {
        qWarning() << "project error" << text << more;
        errors << text;
        details << more;
    }

    QStringList files;
    QList<int> saveAnswers;
    int saveAnswer = 1; // don't save
    int saveQuestions = 0;
    QList<int> switchQuestions; // always answered No
    QStringList errors;
    QStringList details;
};

#pragma once
#include "editors/TranslatorBase.h"

#include <QProcess>

// Translator 1: the external interpreter checks the program's syntax in a child process;
// then the program is translated line by line (token pairs, keyword rules, braces from the
// indentation, typed declarations, print calls as format strings).
class pythonToC : public TranslatorBase
{
    Q_OBJECT
public:
    explicit pythonToC(QObject *parent = nullptr);
    ~pythonToC() override;

    void translate() override;

    // The line translation of a checked program; vars receives the declared variables with
    // their type codes (0 loop counter, 1 number, 2 text).
    static QString translateLines(const QString &python, QMap<QString, int> *vars = nullptr);
    // The checker's program; tests may point it elsewhere.
    void setCheckerProgram(const QString &program) { m_checker.setProgram(program); }

private slots:
    void OnReadError();
    void OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void onProcessError(QProcess::ProcessError error);

private:
    void finish(int exitcode);

    QProcess m_checker;
    QByteArray m_stdErr;
    bool m_running = false;  // a run whose end has not been reported yet
};

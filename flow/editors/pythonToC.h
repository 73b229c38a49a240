#pragma once
// Turns the Python text of the flowchart IDE's Python editor into the C text of a controller
// program, after the Python interpreter has checked it for syntax: a table of token
// replacements, line rules chosen by plain text tests, indentation into braces, declarations
// inferred from assignments and print calls rewritten as Printf calls.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>

namespace flow {

class pythonToC : public QObject
{
    Q_OBJECT
public:
    // The configuration key of the interpreter's path; "python3" from PATH when unset.
    static const QString kInterpreterKey;

    explicit pythonToC(const QString &text);
    ~pythonToC() override;

    static QString interpreter();
    // temp.py in the editors' own folder.
    static QString checkedFile();

    void setText(const QString &text);
    // After endSignal(0) the C text.
    QString text() const { return m_text; }
    // After endSignal(1) what the check said, or why it could not run.
    QString errorText() const { return QString::fromUtf8(m_errorOutput); }
    int exitCode() const { return m_exitCode; }
    QProcess *checkProcess() { return &m_process; }

    // Translates the stored text into C at once, without the check.
    void translate();

signals:
    // Once per run: 0 the C text is ready, 1 the check failed or could not run.
    void endSignal(int exitcode);

public slots:
    void OnTo();
    void OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void OnReadError();

private:
    QString forRule(const QString &line);
    QString variablePass(const QString &mainText);
    QString printRule(const QString &line) const;
    QString conversionOf(const QString &name) const;

    QProcess m_process;
    // Name to kind: 0 integer, 1 floating point, 2 text.
    QMap<QString, int> m_variables;
    QString m_text;
    QByteArray m_errorOutput;
    int m_exitCode = 0;
};

} // namespace flow

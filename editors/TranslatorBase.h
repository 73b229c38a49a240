#pragma once
// The Python-to-C translators of the Python editor window and the manager that runs them.
// A run ends with exactly one endSignal: 0 success, 1 failure.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class TranslatorBase : public QObject
{
    Q_OBJECT
public:
    explicit TranslatorBase(QObject *parent = nullptr) : QObject(parent) {}

    // Starts a run on text().
    virtual void translate() = 0;
    // The last error report. The runtime and the checker write UTF-8.
    virtual QString errorText() { return QString::fromUtf8(m_errorOutput); }
    // The C text after a successful run.
    virtual QString resultText() { return m_text; }

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // The folder of the work files (temp.py, temp.c): private to the user, never the
    // program's own folder nor a fixed name in /tmp.
    static QString workFolder();

signals:
    void endSignal(int exitcode);

protected:
    QString m_text;
    QByteArray m_errorOutput;
};

class TranslatorMgr : public QObject
{
    Q_OBJECT
public:
    explicit TranslatorMgr(QObject *parent = nullptr);
    ~TranslatorMgr() override;

    // Runs translator id on source; the outcome arrives through endSignal. An id without a
    // translator runs and reports nothing.
    void translate(const QString &source, int id);
    QString errorText();
    QString resultText();
    int currentId() const { return m_currentId; }
    TranslatorBase *translator(int id) const { return m_translators.value(id); }

signals:
    void endSignal(int exitcode);

private:
    int m_currentId = 1;
    QMap<int, TranslatorBase *> m_translators;
};

#pragma once
// The compiler's messages about a program that did not build, as the build dialog shows them:
// every message whole, one after the other and scrollable, the first error at the top, each
// with its line and column first as the C editor lists them ("3:13: error: ...").

#include <QStringList>
#include <QTextEdit>

class CompileErrorView : public QTextEdit
{
    Q_OBJECT
public:
    explicit CompileErrorView(QWidget *parent = nullptr);

    // The heading (the failure) over the messages; without a message about the program the
    // compiler's whole output is shown instead, so nothing it said is hidden.
    void showMessages(const QString &heading, const QStringList &messages, const QString &output);
    QStringList shownMessages() const { return m_shown; }

    // The messages with the first error moved to the top; the others keep their order.
    static QStringList firstErrorFirst(const QStringList &messages);

private:
    QStringList m_shown;
};

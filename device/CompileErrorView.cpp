/*
 * Fills a read-only text box with the messages of a failed build. showMessages reorders them
 * through firstErrorFirst, drops the lines that only introduce others, keeps the rest in m_shown
 * and writes each as its own block under a bold red heading. The box starts hidden and appears
 * with the first showMessages call.
 */
#include "device/CompileErrorView.h"

#include <QScrollBar>

CompileErrorView::CompileErrorView(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("CompileErrorView"));
    setReadOnly(true);
    // The pupil may copy a message to ask about it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QTextEdit#CompileErrorView{border:1px solid rgb(220,220,220);border-radius:4px;"
                                 "background-color:rgb(255,255,255);color:rgb(60,60,60);}"));
    hide();
}

QStringList CompileErrorView::firstErrorFirst(const QStringList &messages)
{
    QStringList out = messages;
    // Stops at the first match, so "a: warning:", "b: error:", "c: error:" becomes b, a, c; a list
    // without "error:" comes back unchanged.
    for (int i = 0; i < out.size(); ++i)
        if (out.at(i).contains(QLatin1String("error:"))) {
            out.move(i, 0);
            break;
        }
    return out;
}

void CompileErrorView::showMessages(const QString &heading, const QStringList &messages, const QString &output)
{
    m_shown.clear();
    for (const QString &message : firstErrorFirst(messages)) {
        const QString line = message.trimmed();
        // "In function 'user_main':" only introduces the messages under it.
        if (!line.isEmpty() && !line.startsWith(QLatin1String("In function")) &&
            !line.startsWith(QLatin1String("At top level")))
            m_shown << line;
    }
    // Also reached when the messages held nothing but introducing lines. With blank output as
    // well, only the heading is shown.
    if (m_shown.isEmpty() && !output.trimmed().isEmpty())
        m_shown = output.trimmed().split(QLatin1Char('\n'));
    clear();
    QTextCursor cursor(document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(220, 70, 70));
    cursor.insertText(heading, bold);
    QTextCharFormat plain;
    for (const QString &line : qAsConst(m_shown)) {
        cursor.insertBlock();
        cursor.insertText(line, plain);
    }
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    show();
    raise();
}

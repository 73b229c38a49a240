/*
 * Collects the generated text of linked steps by walking m_pNext from the head, and supplies two
 * Python differences: a filler for an empty block and joins spelled as words.
 */
#include "flow/steps/ChainText.h"

#include "flow/canvas/supermodule.h"

namespace flow {

QString chainCText(supermodule *head)
{
    QString text;
    for (supermodule *step = head; step; step = step->m_pNext)
        text += step->getCCode();
    return text;
}

QString chainPythonText(supermodule *head)
{
    QString text;
    for (supermodule *step = head; step; step = step->m_pNext)
        text += step->getPythonCode();
    return text;
}

QString pythonBlock(supermodule *head)
{
    return head ? chainPythonText(head) : QStringLiteral("\npass\n");
}

// The blanks are part of the replacement, so a&&b becomes a and b.
QString pythonJoins(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String(" and "));
    text.replace(QLatin1String("||"), QLatin1String(" or "));
    return text;
}

} // namespace flow

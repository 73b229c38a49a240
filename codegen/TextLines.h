#pragma once
// Walking the lines of generated text.

#include <QString>
#include <QStringRef>

namespace code_gen {

// Calls fn with every line of text that is not empty, as a reference into text: the text is
// a whole script or program, and a list of its lines would copy each.
template <typename Fn>
void forEachLine(const QString &text, Fn fn)
{
    for (int at = 0; at < text.size();) {
        int end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = text.size();
        if (end > at)
            fn(text.midRef(at, end - at));
        at = end + 1;
    }
}

}  // namespace code_gen

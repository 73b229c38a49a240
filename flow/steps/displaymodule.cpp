/*
 * Builds a single print call from the display lines: in C a format string followed by its
 * arguments, in Python a plain argument list. A line is either typed text, escaped by quoted, or a
 * variable named by type and index. Dialog, loading and saving work on the same param.
 */
#include "flow/steps/displaymodule.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/displaydialog.h"
#include "flow/steps/RecordAttributes.h"

namespace flow {

namespace {

const Attribute<displayLine> kLineAttributes[] = {
    textAttribute("text", &displayLine::text),
    flagAttribute("bVar", &displayLine::bVar),
    intAttribute("type", &displayLine::type),
    intAttribute("index", &displayLine::index),
};

constexpr int kFloatValue = 1;

// A text inside a double-quoted string of either program: a backslash or a quote would end
// or bend the string.
QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes go first; done second, this would double the ones just put before the quotes.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return escaped;
}

} // namespace

QString displaymodule::getCCode()
{
    // Both strings grow in the same pass, so the conversions in the format and the arguments keep
    // the same order.
    QString format;
    QString arguments;
    for (const displayLine &line : param) {
        if (!line.bVar) {
            // In the format a per cent sign would read an argument that is never passed.
            format += quoted(line.text).replace(QLatin1Char('%'), QStringLiteral("%%")) + QStringLiteral("\\n");
            continue;
        }
        const bool real = variableTypeInfo(line.type).valueKind == kFloatValue;
        // The text 50% followed by an integer variable v gives Printf("50%%\nv=%d\n",v);
        format += variableCodeName(line.type, line.index) + (real ? QStringLiteral("=%f\\n") : QStringLiteral("=%d\\n"));
        arguments += QLatin1Char(',') + variableCodeName(line.type, line.index);
    }
    return QStringLiteral("Printf(\"") + format + QLatin1Char('"') + arguments + QStringLiteral(");\n");
}

QString displaymodule::getPythonCode()
{
    QString text = QStringLiteral("Volturn.Printf(");
    // Each item brings its own comma, and Python accepts the one left at the end: ("hi",v,).
    for (const displayLine &line : param)
        text += line.bVar ? variableCodeName(line.type, line.index) + QLatin1Char(',')
                          : QLatin1Char('"') + quoted(line.text) + QStringLiteral("\",");
    return text + QStringLiteral(")\n");
}

void displaymodule::openDialog()
{
    auto *dialog = m_dialog.own<displaydialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(param);
    if (dialog->exec() == 1)
        param = dialog->paramData();
}

void displaymodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Attribute names are numbered from 1, so param[0] goes with "1"; saveElement must number the
    // same way.
    for (int k = 0; k < kDisplayLines; ++k)
        readAttributes(element, AttributeTable<displayLine>(kLineAttributes), param[k], QString(),
                       QString::number(k + 1));
}

void displaymodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    for (int k = 0; k < kDisplayLines; ++k)
        writeAttributes(element, AttributeTable<displayLine>(kLineAttributes), param[k], QString(),
                        QString::number(k + 1));
}

} // namespace flow

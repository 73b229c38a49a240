/*
 * Checks a Python program with an external interpreter and then rewrites it as C text. translate()
 * saves m_text as temp.py and starts the child process, whose signals lead to OnProcessEnd() or
 * onProcessError(); a run that was not dropped ends in one endSignal with 0 or 1. On success the
 * output of translateLines() replaces m_text. That method works in passes: tokens, then statements
 * and braces sorted into functions and main program, then declarations, then print calls, which
 * need the variable types found before them.
 */
#include "editors/pythonToC.h"
#include "app/core/PythonToCTokens.h"
#include "common/PythonCheck.h"

#include <QDebug>
#include <QFile>

namespace {

int leadingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

bool blankOnly(const QString &line)
{
    return line.trimmed().isEmpty();
}

// Gives each parameter the type float: "void f(a,b)" becomes "void f(float a,float b)". A line
// without a bracket pair, or with nothing between the brackets, comes back unchanged.
QString typedParameters(const QString &line)
{
    const int open = line.indexOf(QLatin1Char('('));
    const int close = line.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0 || close < open)
        return line;
    const QString inner = line.mid(open + 1, close - open - 1).simplified();
    if (inner.isEmpty())
        return line;
    QStringList typed;
    for (const QString &piece : inner.split(QLatin1Char(',')))
        typed << QStringLiteral("float ") + piece;
    return line.left(open + 1) + typed.join(QLatin1Char(',')) + line.mid(close);
}

// Builds the C loop from one to three range arguments, in Python's order: "for i in range(2,8)"
// has start 2, end 8 and the default step 1, giving "for (i = 2;i < 8; i += 1) ". The line's
// indentation is lost here, so the caller has to measure it first.
QString forRange(const QString &line, QMap<QString, int> &vars)
{
    const int forAt = line.indexOf(QLatin1String("for"));
    const int inAt = line.indexOf(QLatin1String("in"), forAt + 3);
    const QString var = line.mid(forAt + 3, inAt - forAt - 3).simplified();
    const int open = line.indexOf(QLatin1Char('('));
    const int close = line.lastIndexOf(QLatin1Char(')'));
    QStringList args;
    if (open >= 0 && close > open)
        args = line.mid(open + 1, close - open - 1).simplified().split(QLatin1Char(','));
    QString start = QStringLiteral("0"), end = QStringLiteral("0"), step = QStringLiteral("1");
    if (args.size() == 1) {
        end = args.at(0);
    } else if (args.size() == 2) {
        start = args.at(0);
        end = args.at(1);
    } else if (args.size() == 3) {
        start = args.at(0);
        end = args.at(1);
        step = args.at(2);
    }
    // The loop text declares nothing itself; code 0 makes translateLines() declare the counter as
    // an int.
    vars.insert(var, 0);
    return QStringLiteral("for (%1 = %2;%1 < %3; %1 += %4) \n").arg(var, start, end, step);
}

// Turns the inner bracket pair into a compound literal: "disp_custom(1,(2,3))" becomes
// "disp_custom(1,(LedMaritx){{2,3}})". A line without two nested pairs is returned as it is.
QString ledMatrix(const QString &line)
{
    const int p1 = line.indexOf(QLatin1Char('('));
    const int p2 = p1 < 0 ? -1 : line.indexOf(QLatin1Char('('), p1 + 1);
    const int c1 = line.indexOf(QLatin1Char(')'));
    const int c2 = c1 < 0 ? -1 : line.indexOf(QLatin1Char(')'), c1 + 1);
    if (p1 < 0 || p2 < 0 || c1 < 0 || c2 < 0 || c1 < p2)
        return line;
    return line.left(p2) + QStringLiteral("(LedMaritx){{") + line.mid(p2 + 1, c1 - p2 - 1) + QStringLiteral("}}")
        + line.mid(c2);
}

// Chooses a format by type code, and a name that is not in vars adds nothing. With a as 1 and n as
// 0, the list a,n gives "%f %d ".
QString formats(const QStringList &args, const QMap<QString, int> &vars)
{
    static const char *const kFormat[] = {"%d ", "%f ", "%s "};
    QString out;
    for (const QString &arg : args) {
        const auto it = vars.constFind(arg.simplified());
        if (it != vars.constEnd() && *it >= 0 && *it <= 2)
            out += QLatin1String(kFormat[*it]);
    }
    return out;
}

QString printRewrite(const QString &line, const QMap<QString, int> &vars)
{
    const int paren = line.indexOf(QLatin1Char('('));
    const int q1 = line.indexOf(QLatin1Char('"'));
    // Without a quote the format comes from the arguments alone: with a as a number, "Printf(a);"
    // becomes "Printf("%f ", a)". Everything after the last bracket is cut, and the caller adds
    // the semicolon again.
    if (q1 < 0) {
        const QString simple = line.simplified();
        const int open = simple.indexOf(QLatin1Char('('));
        const int close = simple.lastIndexOf(QLatin1Char(')'));
        const QString list = (open >= 0 && close > open) ? simple.mid(open + 1, close - open - 1) : QString();
        return line.left(paren + 1) + QLatin1Char('"') + formats(list.split(QLatin1Char(',')), vars) + QLatin1Char('"')
            + QStringLiteral(", ") + list + QLatin1Char(')');
    }
    // head stops just before the last quote, so that format codes can still be added inside the
    // string before it is closed.
    const int ql = line.lastIndexOf(QLatin1Char('"'));
    const QString head = line.mid(q1, ql - q1);
    const int lastClose = line.lastIndexOf(QLatin1Char(')'));
    QString tail = lastClose > ql ? line.mid(ql + 1, lastClose - ql - 1) : QString();
    const bool percent = tail.contains(QLatin1Char('%'));
    const bool comma = tail.contains(QLatin1Char(','));
    if (!percent && !comma)
        return line;
    // With a as a number, "Printf("v", a);" becomes "Printf("v%f " , a)". The tail begins with a
    // comma, so its first piece is empty and must be skipped.
    if (!percent) {
        const QStringList pieces = tail.split(QLatin1Char(','));
        QString out = line.left(paren + 1) + head + formats(pieces, vars) + QStringLiteral("\" ");
        for (const QString &piece : pieces)
            if (!piece.simplified().isEmpty())
                out += QLatin1Char(',') + piece;
        return out + QLatin1Char(')');
    }
    // The string already holds its format codes, so only the operator and the tuple brackets
    // change: "Printf("%d %d" % (a,b));" becomes "Printf("%d %d" , a,b)".
    tail.replace(QLatin1Char('%'), QLatin1Char(','));
    tail.remove(QLatin1Char('('));
    tail.remove(QLatin1Char(')'));
    return line.left(paren) + QLatin1Char('(') + head + QLatin1Char('"') + tail + QLatin1Char(')');
}

} // namespace

pythonToC::pythonToC(QObject *parent) : TranslatorBase(parent)
{
    m_checker.setProgram(QStringLiteral(KT_PYTHON_EXECUTABLE));
    connect(&m_checker, &QProcess::readyReadStandardError, this, &pythonToC::OnReadError);
    connect(&m_checker, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &pythonToC::OnProcessEnd);
    // A program that cannot be started never emits finished(), so this signal is needed to report
    // that case.
    connect(&m_checker, &QProcess::errorOccurred, this, &pythonToC::onProcessError);
}

pythonToC::~pythonToC()
{
    // No signal may reach this object while it is being destroyed, and the child is ended before
    // its QProcess goes.
    m_running = false;
    m_checker.disconnect(this);
    if (m_checker.state() != QProcess::NotRunning) {
        m_checker.kill();
        m_checker.waitForFinished(1000);
    }
}

void pythonToC::translate()
{
    // A new request ends the check still running; its result is dropped.
    if (m_checker.state() != QProcess::NotRunning) {
        // Cleared before kill(), because waitForFinished() can deliver finished() at once;
        // OnProcessEnd() then finds no open run and emits nothing.
        m_running = false;
        m_checker.kill();
        m_checker.waitForFinished(1000);
    }
    m_stdErr.clear();
    const QString path = workFolder() + QStringLiteral("/temp.py");
    QFile file(path);
    // flush() brings out a write error before the checker could read a partial file. This failure
    // is signalled from inside translate(), so receivers must be connected before the call.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_text.toUtf8()) < 0 || !file.flush()) {
        m_errorOutput = QStringLiteral("%1: %2").arg(path, file.errorString()).toUtf8();
        emit endSignal(1);
        return;
    }
    file.close();
    m_running = true;
    python_check::prepare(m_checker, m_checker.program(), workFolder(), path);
    m_checker.start(QIODevice::ReadWrite);
}

void pythonToC::OnReadError()
{
    m_stdErr += m_checker.readAllStandardError();
}

void pythonToC::onProcessError(QProcess::ProcessError error)
{
    // Only a checker that never started ends the run here; other errors end in finished().
    if (error != QProcess::FailedToStart || !m_running)
        return;
    m_errorOutput = QStringLiteral("%1: %2").arg(m_checker.program(), m_checker.errorString()).toUtf8();
    finish(1);
}

void pythonToC::OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!m_running)
        return;
    // Collects what arrived after the last OnReadError(), so the message is complete before it is
    // used.
    m_stdErr += m_checker.readAllStandardError();
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        m_errorOutput = m_stdErr.isEmpty() ? QStringLiteral("%1 ended with %2").arg(m_checker.program()).arg(exitCode).toUtf8()
                                           : m_stdErr;
        finish(1);
        return;
    }
    m_text = translateLines(m_text);
    finish(0);
}

void pythonToC::finish(int exitcode)
{
    // Cleared before the signal, because a receiver may call translate() again; clearing it
    // afterwards would make the new run look dropped.
    m_running = false;
    emit endSignal(exitcode);
}

QString pythonToC::translateLines(const QString &python, QMap<QString, int> *varsOut)
{
    QMap<QString, int> vars;
    // Runs first, because the rules below look for the C words, such as "void" and "Printf".
    QString text = applyPythonToCTokens(python);
    qDebug().noquote() << text;
    text.remove(QLatin1Char(';'));
    const QStringList lines = text.split(QLatin1Char('\n'));

    QString main = QStringLiteral("void user_main()\n{\n");
    QString function;
    QStringList functions;
    // Stack of the indentation widths still open, one entry per opened brace. Indents of 0, 4 and
    // 8 leave 4 and 4 on it; going back to 0 makes d = 8, which takes both off and writes two
    // closing braces.
    QList<int> steps;
    int previous = 0;
    bool inFunction = false;
    const QString closing = QStringLiteral("\n}\n");

    for (QString line : lines) {
        if (line.contains(QLatin1String("import")))
            continue;
        // Kept from before the header test, since that test sets inFunction and the branches below
        // must tell a first function from a following one.
        const bool wasInFunction = inFunction;
        const bool header = line.contains(QLatin1String("void"));
        if (header)
            inFunction = true;
        if (blankOnly(line))
            continue;
        const int n = leadingBlanks(line);
        if (line.contains(QLatin1String("display_custom")) || line.contains(QLatin1String("disp_custom")))
            line = ledMatrix(line);
        // The first matching rule wins. The bracket goes in after the keyword and its blank, so
        // "if a>1" turns into "if (a>1)". An else line gets no semicolon, which would cut it off
        // from its block.
        if (header) {
            line = typedParameters(line);
        } else if (line.contains(QLatin1String("if "))) {
            line.insert(line.indexOf(QLatin1String("if")) + 3, QLatin1Char('('));
            line += QLatin1Char(')');
        } else if (line.contains(QLatin1String("while "))) {
            line.insert(line.indexOf(QLatin1String("while")) + 6, QLatin1Char('('));
            line += QLatin1Char(')');
        } else if (line.contains(QLatin1String("for "))) {
            line = forRange(line, vars);
        } else if (!line.contains(QLatin1String("else"))) {
            line += QLatin1Char(';');
        }

        QString &target = inFunction ? function : main;
        if (n == previous) {
            target += QLatin1Char('\n') + line;
        } else if (n > previous) {
            steps.append(n - previous);
            if (line.contains(QLatin1String("pass")))
                line.clear();
            target += QStringLiteral("\n{\n") + line;
        } else if (!inFunction) {
            int d = previous - n;
            while (d > 0 && !steps.isEmpty()) {
                main += closing;
                d -= steps.takeLast();
            }
            main += line;
        } else if (header && !wasInFunction) {
            // A def after indented top-level code: the main program's open levels close in
            // the main program, and the function starts on its own.
            while (!steps.isEmpty()) {
                main += closing;
                steps.removeLast();
            }
            function = line;
        } else if (n == 0 && !header) {
            // A statement at indent 0 ends the function: all its open levels are closed, and the
            // line itself belongs to the main program.
            for (int i = 0; i < steps.size(); ++i)
                function += closing;
            steps.clear();
            functions << function;
            function.clear();
            main += QLatin1Char('\n') + line;
            inFunction = false;
        } else {
            int d = previous - n;
            while (d > 0 && !steps.isEmpty()) {
                function += closing;
                d -= steps.takeLast();
            }
            // Reached by a new header after a function, or by a smaller indent above 0 within one.
            // Both store the text so far as a piece; functions is joined without a separator, so
            // the pieces follow on in order.
            functions << function;
            function = line;
        }
        previous = n;
    }
    if (inFunction) {
        for (int i = 0; i < steps.size(); ++i)
            function += closing;
        functions << function;
    }
    main += closing;

    // Declarations: the first plain assignment of a name declares it.
    QString declared;
    // A translated for line ends in a blank, not a semicolon, so its "=" is not taken for an
    // assignment.
    for (QString mainLine : main.split(QLatin1Char('\n'))) {
        if (mainLine.endsWith(QLatin1Char(';')) && mainLine.contains(QLatin1Char('='))
            && !mainLine.contains(QLatin1String("=="))) {
            const QString nameText = mainLine.left(mainLine.indexOf(QLatin1Char('=')));
            if (!vars.contains(nameText)) {
                const QString name = nameText.simplified();
                const int q1 = mainLine.indexOf(QLatin1Char('"'));
                if (q1 >= 0) {
                    // A C array cannot be assigned, so "s="abc";" becomes "memcpy(s, "abc",
                    // sizeof("abc"));". The sizeof of a literal includes the terminating zero,
                    // which is therefore copied too.
                    vars.insert(name, 2);
                    const QString literal = mainLine.mid(q1, mainLine.lastIndexOf(QLatin1Char('"')) - q1 + 1);
                    mainLine = QStringLiteral("memcpy(%2, %1, sizeof(%1));").arg(literal, nameText);
                } else {
                    vars.insert(name, 1);
                }
            }
        }
        declared += mainLine + QLatin1Char('\n');
    }

    // The variables stand at file scope ahead of the functions, so that functions and main program
    // can both use them.
    QString output = QStringLiteral("#include \"korvanite.h\"\n");
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it) {
        if (it.value() == 0)
            output += QStringLiteral("int %1 = 0;\n").arg(it.key());
        else if (it.value() == 1)
            output += QStringLiteral("float %1 = 0;\n").arg(it.key());
        else
            output += QStringLiteral("char %1[100] = {0};\n").arg(it.key());
    }
    output += functions.join(QString());
    output += declared;

    QString result;
    // Print calls wait until here because vars is now complete. Blank lines left over from joining
    // the pieces are dropped.
    for (QString outLine : output.split(QLatin1Char('\n'))) {
        if (outLine.contains(QLatin1String("Printf")))
            outLine = printRewrite(outLine, vars) + QLatin1Char(';');
        if (blankOnly(outLine))
            continue;
        result += outLine + QLatin1Char('\n');
    }
    // A main program that ends inside an indented block has received only one closing brace, so
    // the rest are added here. A count of zero or less adds nothing.
    const int missing = result.count(QLatin1Char('{')) - result.count(QLatin1Char('}'));
    for (int i = 0; i < missing; ++i)
        result += QStringLiteral("\n}");
    if (varsOut)
        *varsOut = vars;
    return result;
}

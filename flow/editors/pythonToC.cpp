/*
 * Checks a Python text with an external interpreter and, if that accepts it, rewrites the text
 * into C. OnTo saves the text and starts the check; OnProcessEnd runs translate and answers with
 * endSignal, 0 for success and 1 for failure. translate works in passes over plain text:
 * replaceTokens swaps words and signs, a line loop turns indentation into braces, variablePass
 * collects variables, and printRule completes the Printf calls. m_text holds the Python before
 * translate and the C after it, so setText must precede each new run.
 */
#include "flow/editors/pythonToC.h"
#include "common/Config.h"
#include "common/PythonCheck.h"
#include "flow/editors/EditorFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace flow {

const QString pythonToC::kInterpreterKey = QStringLiteral("PythonInterpreter");

namespace {

// Decides a variable's C declaration and its Printf conversion. A name missing from m_variables
// yields 0 from value() and is thus handled as kInteger.
enum VariableKind { kInteger = 0, kFloat = 1, kText = 2 };

// Python text to C text, applied in this order (the order of the Python texts). A word token
// is replaced only as a whole word in program text: names such as random, note or compass,
// strings and comments keep their letters.
struct TokenRow
{
    const char *python;
    const char *c;
    bool word;
};
// What a "pass" becomes until the lines are laid out: a line of nothing that still opens its
// block, so that "if x:" over a lone "pass" gives an empty block and not an if without a body.
const char *const kPassMark = "\x01";

// The rows work together on a line: "if a and not b:" becomes "if a && ! b", and translate adds
// the parentheses. Rows marked false also run over strings and comments, which is how the quotes
// of 'x' become double and the # of a comment becomes //. The first row widens an indentation of
// four blanks to eight.
const TokenRow kPythonTokenMap[] = {
    {"  ", "    ", false},
    {" or ", "||", true},
    {"#", "//", false},
    {"'", "\"", false},
    {":", "", false},
    {"Volturn.", "", false},
    {"and", "&&", true},
    {"def", "void", true},
    {"elif", "else if", true},
    {"import Volturn", "", false},
    {"not", "!", true},
    {"pass", kPassMark, true},
    {"print", "Printf", true},
};

enum class Part { Code, Text, Comment };
struct Piece
{
    Part part;
    QString text;
};

// The text cut into program text and strings or comments, as Python reads it.
QList<Piece> splitPython(const QString &text)
{
    // Joined in order, the pieces give the source text again. In x = 'a#b' # c the # inside the
    // string opens no comment: the pieces are the code up to the quote, the string, one blank as
    // code, and the comment.
    QList<Piece> pieces;
    QString current;
    auto flush = [&](Part part) {
        if (!current.isEmpty())
            pieces.append({part, current});
        current.clear();
    };
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('#')) {
            flush(Part::Code);
            int end = text.indexOf(QLatin1Char('\n'), i);
            if (end < 0)
                end = n;
            current = text.mid(i, end - i);
            flush(Part::Comment);
            i = end;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            flush(Part::Code);
            const QString triple(3, c);
            const bool isTriple = text.midRef(i, 3) == triple;
            int j = i + (isTriple ? 3 : 1);
            while (j < n) {
                const QChar d = text.at(j);
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                if (d == QLatin1Char('\\')) {
                    j += 2;
                    continue;
                }
                if (isTriple ? text.midRef(j, 3) == triple : d == c) {
                    j += isTriple ? 3 : 1;
                    break;
                }
                // A single-quoted string ends at its line's end even when left open.
                if (!isTriple && d == QLatin1Char('\n'))
                    break;
                ++j;
            }
            j = qMin(j, n);
            current = text.mid(i, j - i);
            flush(Part::Text);
            i = j;
            continue;
        }
        current += c;
        ++i;
    }
    flush(Part::Code);
    return pieces;
}

// A row of the table as it is applied: a word row's pattern compiled once for every
// translation, so that a long program does not build one expression per piece and row.
struct CompiledRow
{
    QString from;
    QString to;
    bool word;
    QRegularExpression whole;
};

const std::vector<CompiledRow> &compiledTokenRows()
{
    static const std::vector<CompiledRow> rows = [] {
        std::vector<CompiledRow> made;
        for (const TokenRow &row : kPythonTokenMap) {
            CompiledRow compiled{QString::fromUtf8(row.python), QString::fromUtf8(row.c), row.word, {}};
            // A word with a space at its edge is replaced as it stands.
            if (row.word && !compiled.from.startsWith(QLatin1Char(' '))) {
                // The lookarounds refuse a letter, digit or underscore on either side, so "and"
                // matches in "a and b" but not in "random". For the other rows the pattern stays
                // empty, which replaceTokens takes as the sign for a plain replacement.
                compiled.whole.setPattern(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(compiled.from)
                                          + QStringLiteral("(?![A-Za-z0-9_])"));
                compiled.whole.optimize();
            }
            made.push_back(compiled);
        }
        return made;
    }();
    return rows;
}

bool onlyBlanks(const QString &text, int from)
{
    for (int i = from; i < text.size(); ++i)
        if (!text.at(i).isSpace())
            return false;
    return true;
}

// Applies the table to each piece and joins the results. lineStart is the position in result where
// the current line begins; it must follow every insertion, since the placing of comments depends
// on it.
QString replaceTokens(const QString &text)
{
    QString result;
    int lineStart = 0;
    for (Piece piece : splitPython(text)) {
        for (const CompiledRow &row : compiledTokenRows()) {
            if (!row.word)
                piece.text.replace(row.from, row.to);
            else if (piece.part != Part::Code)
                continue;
            else if (row.whole.pattern().isEmpty())
                piece.text.replace(row.from, row.to);
            else if (piece.text.contains(row.from))
                piece.text.replace(row.whole, row.to);
        }
        if (piece.part == Part::Comment && !onlyBlanks(result, lineStart)) {
            const QString lineSoFar = result.mid(lineStart);
            // A comment after code goes on a line of its own above it: the ";" or ")" the line
            // rules append to the code would otherwise land inside the comment.
            int lead = 0;
            while (lead < lineSoFar.size() && (lineSoFar.at(lead) == QLatin1Char(' ') || lineSoFar.at(lead) == QLatin1Char('\t')))
                ++lead;
            while (result.endsWith(QLatin1Char(' ')) || result.endsWith(QLatin1Char('\t')))
                result.chop(1);
            // The comment takes over the indentation of its code, so translate sees no change of
            // depth between the two lines. An indented x = 1 # n ends up as // n with x = 1 below
            // it, both equally far in.
            const QString own = lineSoFar.left(lead) + piece.text + QLatin1Char('\n');
            result.insert(lineStart, own);
            lineStart += own.size();
            continue;
        }
        // Only a piece with a line break starts a new line: no search back over a long line.
        const int lastBreak = piece.text.lastIndexOf(QLatin1Char('\n'));
        if (lastBreak >= 0)
            lineStart = result.size() + lastBreak + 1;
        result += piece.text;
    }
    return result;
}

bool isImportStatement(const QString &line)
{
    static const QRegularExpression kImport(QStringLiteral("^\\s*(import|from)\\s"));
    return kImport.match(line).hasMatch();
}

// A tab counts 4 and a blank 1. The table has already doubled the blanks, so a level of four reads
// as 8; translate only compares the widths with each other and with 0.
int indentationOf(const QString &line)
{
    int width = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char(' '))
            width += 1;
        else if (c == QLatin1Char('\t'))
            width += 4;
        else
            break;
    }
    return width;
}

} // namespace

pythonToC::pythonToC(const QString &text) : m_text(text)
{
    m_process.setProgram(interpreter());
    connect(&m_process, &QProcess::readyReadStandardError, this, &pythonToC::OnReadError);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &pythonToC::OnProcessEnd);
    // An interpreter that cannot be started never finishes: say so, once, with its path.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A crash also reaches OnProcessEnd through finished; answering it here too would send
        // endSignal twice.
        if (error != QProcess::FailedToStart)
            return;
        m_exitCode = -1;
        m_errorOutput = tr("无法启动 Python 解释器 %1：%2").arg(m_process.program(), m_process.errorString()).toUtf8();
        qInfo() << "python check did not start:" << m_process.program() << m_process.errorString();
        emit endSignal(1);
    });
}

pythonToC::~pythonToC()
{
    // Disconnecting first keeps the kill below from calling OnProcessEnd and sending endSignal in
    // the middle of destruction.
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

QString pythonToC::interpreter()
{
    const QString configured = Config::getString(kInterpreterKey);
    return configured.isEmpty() ? QStringLiteral("python3") : configured;
}

QString pythonToC::checkedFile()
{
    return QDir(editorWorkFolder()).filePath(QStringLiteral("temp.py"));
}

void pythonToC::setText(const QString &text)
{
    m_text = text;
}

void pythonToC::OnTo()
{
    // One check at a time; its end answers this request too.
    if (m_process.state() != QProcess::NotRunning)
        return;
    QFile file(checkedFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(m_text.toUtf8());
        file.close();
    }
    m_errorOutput.clear();
    m_exitCode = 0;
    python_check::prepare(m_process, interpreter(), editorWorkFolder(), file.fileName());
    m_process.start(QIODevice::ReadWrite);
}

void pythonToC::OnReadError()
{
    m_errorOutput += m_process.readAllStandardError();
}

void pythonToC::OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_errorOutput += m_process.readAllStandardError();
    m_exitCode = exitCode;
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        emit endSignal(1);
        return;
    }
    // translate must finish before the signal goes out, as the receiver reads the C text straight
    // from its slot.
    translate();
    emit endSignal(0);
}

// Each line's indentation is compared with that of the line before: deeper opens a brace,
// shallower closes one. So "if x>1:" with an indented "y=2" and then "z=3" becomes if (x>1) { y=2;
// } z=3; spread over lines. Lines of a def collect in function, others in mainText.
void pythonToC::translate()
{
    m_variables.clear();
    m_text = replaceTokens(m_text);
    qDebug() << "pythonToC tokens replaced:" << m_text;

    QString mainText = QStringLiteral("void user_main()\n{\n");
    QString function;
    QStringList functions;
    bool inFunction = false;
    int previous = 0;
    for (QString line : m_text.split(QLatin1Char('\n'))) {
        if (isImportStatement(line))
            continue;
        const bool definition = line.contains(QLatin1String("void"));
        if (definition)
            inFunction = true;
        // A blank line is passed over before its indentation is measured; otherwise it would close
        // the open block.
        if (line.simplified().isEmpty())
            continue;
        const int indentation = indentationOf(line);
        // The mark has to be recognised before it is removed. A lone pass keeps only its blanks,
        // which still open the block; the blank line itself is dropped when the output is rebuilt.
        const bool onlyPass = line.trimmed() == QLatin1String(kPassMark);
        line.remove(QLatin1String(kPassMark));
        if (onlyPass) {
            line = line.left(indentation);
        } else if (!definition) {
            // Adds the parentheses C wants, starting behind the keyword and one blank: in "while
            // x<3" the ( goes in at 6 and the ) at the end. An elif, by now "else if", goes
            // through the if rule, and a plain else gets no semicolon.
            const int ifAt = line.indexOf(QLatin1String("if"));
            const int whileAt = line.indexOf(QLatin1String("while"));
            if (ifAt >= 0)
                line = line.insert(qMin(ifAt + 3, line.size()), QLatin1Char('(')) + QLatin1Char(')');
            else if (whileAt >= 0)
                line = line.insert(qMin(whileAt + 6, line.size()), QLatin1Char('(')) + QLatin1Char(')');
            else if (line.contains(QLatin1String("for")))
                line = forRule(line);
            else if (!line.contains(QLatin1String("else")))
                line += QLatin1Char(';');
        }
        QString &target = inFunction ? function : mainText;
        if (indentation == previous) {
            target += QLatin1Char('\n') + line;
        } else if (indentation > previous) {
            target += QStringLiteral("\n{\n") + line;
        } else if (!inFunction) {
            mainText += QStringLiteral("\n}\n") + line;
        } else {
            function += QStringLiteral("\n}\n");
            // A plain statement back at column 0 ends the function: it goes to mainText, and the
            // finished function moves to functions.
            if (indentation == 0) {
                mainText += QLatin1Char('\n') + line;
                inFunction = false;
                functions << function;
                function.clear();
            } else {
                function += line;
            }
        }
        previous = indentation;
    }
    // The last function of the text is as much the user's as the others: closed, it is kept.
    if (inFunction) {
        // Counts braces to find blocks still open at the end of the text. A last line "def f():
        // pass" has none and gets an empty body.
        const int open = function.count(QLatin1Char('{'));
        if (open == 0)
            function += QStringLiteral("\n{\n}\n");
        for (int closed = function.count(QLatin1Char('}')); closed < open; ++closed)
            function += QStringLiteral("\n}\n");
        functions << function;
    }
    mainText += QStringLiteral("\n}\n");
    // Must come before the declarations, which are written from m_variables, and before printRule,
    // which looks up each variable's kind there.
    mainText = variablePass(mainText);

    QString output = QStringLiteral("#include \"volturn.h\"\n");
    for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it) {
        if (it.value() == kFloat)
            output += QStringLiteral("float ") + it.key() + QStringLiteral(" = 0;\n");
        else if (it.value() == kText)
            output += QStringLiteral("char ") + it.key() + QStringLiteral("[100] = {0};\n");
        else
            output += QStringLiteral("int ") + it.key() + QStringLiteral(" = 0;\n");
    }
    output += functions.join(QString()) + mainText;

    QString rebuilt;
    for (QString line : output.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("Printf")))
            line = printRule(line) + QLatin1Char(';');
        if (!line.simplified().isEmpty())
            rebuilt += line + QLatin1Char('\n');
    }
    // Blocks still open when the text ends lie in user_main, the last part of the output, so the
    // missing braces can follow at the very end.
    for (int closed = rebuilt.count(QLatin1Char('}')), open = rebuilt.count(QLatin1Char('{')); closed < open; ++closed)
        rebuilt += QStringLiteral("\n}");
    m_text = rebuilt;
}

// Builds the C loop for a range: "for i in range(3)" gives for (i = 0;i < 3; ++i), and range(1,5)
// starts at 1 and stops before 5. The loop variable is noted as an integer so that it gets
// declared.
QString pythonToC::forRule(const QString &line)
{
    const int forAt = line.indexOf(QLatin1String("for"));
    const int inAt = line.indexOf(QLatin1String("in"));
    const QString variable = inAt > forAt + 3 ? line.mid(forAt + 3, inAt - forAt - 3).simplified() : QString();
    const int open = line.indexOf(QLatin1Char('('));
    const int close = line.lastIndexOf(QLatin1Char(')'));
    const QString range = open >= 0 && close > open ? line.mid(open + 1, close - open - 1) : QString();
    // range(n) counts from 0, as Python's does; the flowchart's counted loop writes that form.
    QString start = QStringLiteral("0");
    QString end = range;
    int depth = 0;
    // Only a comma at depth 0 separates start and end, so the one in range(max(a,b)) does not
    // split the argument.
    for (int i = 0; i < range.size(); ++i) {
        const QChar c = range.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            start = range.left(i);
            end = range.mid(i + 1);
            break;
        }
    }
    m_variables.insert(variable, kInteger);
    // All three texts go into one arg() call: with chained calls, a start such as n%2 would have
    // its %2 taken for a placeholder.
    return QStringLiteral("for (%1 = %2;%1 < %3; ++%1) \n").arg(variable, start, end);
}

// Collects variables assigned in mainText so that translate can declare them. A name given a
// string becomes kText, and a new name given a number becomes kFloat: x=5; leads to float x = 0;
// among the declarations.
QString pythonToC::variablePass(const QString &mainText)
{
    QStringList lines = mainText.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Lines of if, while and for may hold an = too, but they do not end in a semicolon and are
        // passed over.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || !line.endsWith(QLatin1Char(';')))
            continue;
        const QString name = line.left(equals);
        if (m_variables.contains(name))
            continue;
        const int firstQuote = line.indexOf(QLatin1Char('"'));
        if (firstQuote >= 0) {
            // C cannot assign to an array, so s="ab"; becomes memcpy(s, "ab", sizeof("ab")); which
            // copies 3 bytes, the closing zero included.
            const QString literal = line.mid(firstQuote, line.lastIndexOf(QLatin1Char('"')) - firstQuote + 1);
            m_variables.insert(name.simplified(), kText);
            line = QStringLiteral("memcpy(%2, %1, sizeof(%1));").arg(literal, name);
            continue;
        }
        const QString value = line.mid(equals + 1).simplified();
        if (!m_variables.contains(value))
            m_variables.insert(name.simplified(), kFloat);
    }
    QString result;
    for (const QString &line : qAsConst(lines))
        result += line + QLatin1Char('\n');
    return result;
}

QString pythonToC::conversionOf(const QString &name) const
{
    switch (m_variables.value(name)) {
    case kFloat: return QStringLiteral("%f ");
    case kText: return QStringLiteral("%s ");
    default: return QStringLiteral("%d ");
    }
}

// Gives Printf the format string that C needs, depending on how the call is written. Without a
// string, Printf(x,y) with a float x and an integer y becomes Printf("%f %d ", x,y).
QString pythonToC::printRule(const QString &line) const
{
    const int q1 = line.indexOf(QLatin1Char('"'));
    const int q2 = line.lastIndexOf(QLatin1Char('"'));
    const int c = line.lastIndexOf(QLatin1Char(')'));
    if (q1 < 0) {
        const QString simple = line.simplified();
        const int open = simple.indexOf(QLatin1Char('('));
        const int close = simple.lastIndexOf(QLatin1Char(')'));
        const QString inner = open >= 0 && close > open ? simple.mid(open + 1, close - open - 1) : QString();
        QString result = line.left(line.indexOf(QLatin1Char('(')) + 1) + QLatin1Char('"');
        for (const QString &part : inner.split(QLatin1Char(',')))
            if (m_variables.contains(part.simplified()))
                result += conversionOf(part.simplified());
        return result + QStringLiteral("\", ") + inner + QLatin1Char(')');
    }
    const QString format = line.mid(q1, q2 - q1);
    QString arguments = c > q2 ? line.mid(q2 + 1, c - q2 - 1) : QString();
    // Python's % form already has its conversions, so only the operator and the parentheses
    // change: Printf("%d %d" % (x, y)) becomes Printf("%d %d" , x, y).
    if (arguments.contains(QLatin1Char('%'))) {
        arguments.replace(QLatin1Char('%'), QLatin1Char(','));
        arguments.remove(QLatin1Char('('));
        arguments.remove(QLatin1Char(')'));
        return line.left(line.indexOf(QLatin1Char('('))) + QLatin1Char('(') + format + QLatin1Char('"') + arguments
               + QLatin1Char(')');
    }
    // In the comma form the conversions join the end of the string: Printf("x", x) with a float x
    // becomes Printf("x%f " , x). The arguments begin with a comma, so the first part of the split
    // is empty and must be skipped, or two commas would meet.
    if (arguments.contains(QLatin1Char(','))) {
        QString result = line.left(line.indexOf(QLatin1Char('(')) + 1) + format;
        QString kept;
        for (const QString &part : arguments.split(QLatin1Char(','))) {
            if (m_variables.contains(part.simplified()))
                result += conversionOf(part.simplified());
            if (!part.simplified().isEmpty())
                kept += QLatin1Char(',') + part;
        }
        return result + QStringLiteral("\" ") + kept + QLatin1Char(')');
    }
    return line;
}

} // namespace flow

/*
 * Supplies the Python pieces that the base window asks for through virtual methods, and runs a
 * download in two stages. buildAndDownload() stores the program name, clears the pane and hands
 * the editor's text to a translator. The end signal then reaches OnPyToCResult(), which either
 * shows the translator's error or passes the C text to buildProgram() and shows the lines it
 * returns. The name travels between the stages in sProgramName, which all windows of this class
 * share.
 */
#include "editors/pythonEditView.h"
#include "editors/CodeEditor.h"
#include "editors/FunctionTree.h"
#include "editors/TranslatorBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTextBrowser>
#include <Qsci/qsciapis.h>
#include <Qsci/qscilexerpython.h>

namespace {
// The program name of the download under way, read by the build once the translation ends.
QString sProgramName;
} // namespace

pythonEditView::pythonEditView(QWidget *parent) : codeEditView(parent) {}

pythonEditView::~pythonEditView()
{
    // The translator is created without a parent, so the window deletes it; the pointer is still
    // null if nothing was downloaded.
    delete m_translator;
}

QWidget *pythonEditView::createFunctionTree()
{
    return new FunctionTree(1, this);
}

QWidget *pythonEditView::createCompileWidget()
{
    return new QTextBrowser(this);
}

QsciLexer *pythonEditView::createLexer()
{
    auto *lexer = new QsciLexerPython;
    QFont font = lexer->font(10);
    font.setWeight(50);
    lexer->setFont(font, 10);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), 5);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), 2);
    auto *apis = new QsciAPIs(lexer);
    if (apis->load(QCoreApplication::applicationDirPath() + QStringLiteral("/python/keywords2")))
        apis->prepare();
    return lexer;
}

void pythonEditView::clearCompileWidget()
{
    if (auto *pane = qobject_cast<QTextBrowser *>(outputPane()))
        pane->setText(QString());
}

void pythonEditView::setCompileWidget(QStringList lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    qDebug() << "pythonEditView::setCompileWidget" << text;
    // Plain text: a compiler message may hold "<" and "&".
    if (auto *pane = qobject_cast<QTextBrowser *>(outputPane()))
        pane->setPlainText(text);
}

QString pythonEditView::codeToInsert(QString code)
{
    return code + QLatin1Char('\n');
}

QString pythonEditView::fileSuffix()
{
    return QStringLiteral("kqpy");
}

void pythonEditView::buildAndDownload(QString name)
{
    sProgramName = name;
    if (!m_translator) {
        // Created and connected on the first download only; connecting again each time would run
        // OnPyToCResult() several times per translation.
        m_translator = new TranslatorMgr;
        connect(m_translator, &TranslatorMgr::endSignal, this, &pythonEditView::OnPyToCResult);
    }
    clearCompileWidget();
    m_translator->translate(editor()->text(), 2);
}

void pythonEditView::OnPyToCResult(int exitcode)
{
    if (exitcode != 0) {
        setCompileWidget({m_translator->errorText()});
        return;
    }
    // An empty list from buildProgram() leaves the pane cleared.
    const QStringList lines = buildProgram(sProgramName, m_translator->resultText());
    clearCompileWidget();
    if (!lines.isEmpty())
        setCompileWidget(lines);
}

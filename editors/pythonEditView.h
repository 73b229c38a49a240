#pragma once
#include "editors/codeEditView.h"

class TranslatorMgr;

// The editor window for Python programs: the C window with the Python help tree, a text pane
// for messages, the Python lexer and kqpy files; Download first translates the program into C.
class pythonEditView : public codeEditView
{
    Q_OBJECT
public:
    explicit pythonEditView(QWidget *parent = nullptr);
    ~pythonEditView() override;

    TranslatorMgr *translatorManager() const { return m_translator; }

public slots:
    void OnPyToCResult(int exitcode);

protected:
    QWidget *createFunctionTree() override;
    QWidget *createCompileWidget() override;
    QsciLexer *createLexer() override;
    void clearCompileWidget() override;
    void setCompileWidget(QStringList lines) override;
    QString codeToInsert(QString code) override;
    void buildAndDownload(QString name) override;
    QString fileSuffix() override;

private:
    TranslatorMgr *m_translator = nullptr;
};

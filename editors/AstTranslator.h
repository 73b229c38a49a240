#pragma once
#include "editors/TranslatorBase.h"

// Translator 2: the embedded Python runtime checks the program's syntax and our conversion
// script turns its syntax tree into C. The run ends before translate() returns.
class AstTranslator : public TranslatorBase
{
    Q_OBJECT
public:
    explicit AstTranslator(QObject *parent = nullptr);
    void translate() override;
    // temp.c of the last run; empty after a failed one.
    QString resultText() override;

private:
    void fail(const QString &message);
};

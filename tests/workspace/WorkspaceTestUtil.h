#pragma once
// Helpers of the workspace tests: a canvas with a program-name field and captured error
// messages, and blocks made from the catalogue.

#include "catalogue/BlockCatalogue.h"
#include "blocks/KVBlock.h"
#include "app/core/OpcodeMap.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"

#include <QStringList>
#include <memory>

inline KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}

inline KVBlockBase *makeBlock(int opcodeId) { return makeBlock(OpcodeMap::nameOf(opcodeId)); }

inline KVBlockBase *makeReadVariable(const QString &name)
{
    return KVBlock::create(name, QStringLiteral("r"), QColor(0xEE, 0x7D, 0x16), QStringLiteral("readVariable"), {});
}

// controlWait (one number slot), controlFor, controlForever, controlIfElse, controlBreak.
inline KVBlockBase *makeWait() { return makeBlock(305); }

struct Canvas {
    Canvas()
    {
        pane.reset(new ScriptsPane);
        pane->programNameGetter = [this]() { return programName; };
        pane->programNameSetter = [this](const QString &n) { programName = n; };
        pane->reportError = [this](const QString &, const QString &text) { errors << text; };
        pane->resetCanvas();
        Variables::instance()->clear();
    }
    ~Canvas() { Variables::instance()->clear(); }
    ScriptsPane *operator->() const { return pane.get(); }
    // Puts a stack on the canvas at (x, y).
    KVBlockBase *add(KVBlockBase *top, int x = 100, int y = 100) const
    {
        pane->addToCanvas(top);
        top->setPos(x, y);
        return top;
    }

    std::unique_ptr<ScriptsPane> pane;
    QString programName;
    QStringList errors;
};

#pragma once
// Helpers of the workspace tests: a canvas whose project loads and saves record their error
// messages, and blocks made from the catalogue.

#include "catalogue/BlockCatalogue.h"
#include "blocks/KVBlock.h"
#include "app/core/OpcodeMap.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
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

    // Applies the project JSON bytes as opening a file does.
    bool load(const QByteArray &bytes)
    {
        const ProjectError e = pane->model()->loadProject(bytes);
        if (e)
            errors << e.message();
        return e.ok();
    }
    // Writes the project file as saving does: on success the project is clean.
    bool saveFile(const QString &path, const QByteArray &action, QString *reason = nullptr)
    {
        const ProjectError e = ProjectIO::save(path, ProjectFile{pane->model()->snapshot(), action});
        if (e) {
            errors << e.message();
            if (reason)
                *reason = e.reason;
            return false;
        }
        pane->model()->markSaved();
        return true;
    }

    std::unique_ptr<ScriptsPane> pane;
    QStringList errors;
};

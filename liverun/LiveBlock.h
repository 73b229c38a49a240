#pragma once
// The interpreter's own copy of a script. The canvas's blocks are scene items of the GUI
// thread, so a run never reads them: when the run starts, the script model's snapshot of the
// project is taken on the GUI thread and the stacks of the hat and of the procedure
// definitions are read from its block JSON into this immutable tree. Each node keeps the
// canvas block it stands for only as the key of the values it posts back to the canvas; the
// interpreter never dereferences it.

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

class KVBlockBase;
struct LiveBlock;

// One argument item: a slot with its kind, value and menu, or a reporter block.
struct LiveArg {
    QString token;  // the spec token ("%n", "%b", "%m.port" ...)
    QString kind;   // slot kind letter; empty for a reporter
    QVariant value;
    QString menu;   // "null" for a slot without a menu
    std::unique_ptr<LiveBlock> block;

    bool isSlot() const { return !block; }
};

struct LiveBlock {
    LiveBlock() = default;
    LiveBlock(const LiveBlock &) = delete;
    LiveBlock &operator=(const LiveBlock &) = delete;
    // Frees the stack below in a loop rather than one nested destructor per block.
    ~LiveBlock();

    QString opcode;
    int id = -1;     // opcode id, looked up once when the copy is made
    QString spec;
    QStringList paramNames;  // a procedure definition's parameter names
    KVBlockBase *source = nullptr;
    std::vector<LiveArg> args;
    std::unique_ptr<LiveBlock> next;
    std::unique_ptr<LiveBlock> sub1;
    std::unique_ptr<LiveBlock> sub2;

    // Argument item at index, or null.
    const LiveArg *arg(int index) const;
    // The spec token of the argument at index; empty when out of range.
    QString argName(int index) const;
    int argCount() const { return int(args.size()); }

    // The stack of a script in block JSON, as the script model's snapshot holds it. Slot kinds
    // and menus come from the catalogue's spec of each opcode, from which the canvas made its
    // blocks. keys are the canvas blocks in the order the JSON names them (sourceKeys).
    static std::unique_ptr<LiveBlock> fromBlockJson(const QJsonArray &stack, const QVector<KVBlockBase *> &keys);
    // The blocks of the stack from block down in the order block JSON writes them: each block,
    // the reporters in its arguments, its sub-stacks, then the next block. Runs on the GUI
    // thread and reads only the links between the blocks.
    static void sourceKeys(KVBlockBase *block, QVector<KVBlockBase *> &keys);
};

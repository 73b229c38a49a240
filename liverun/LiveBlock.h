#pragma once
// The interpreter's own copy of a script. The canvas's blocks are scene items of the GUI
// thread, so a run never reads them: when the run starts, the GUI thread writes the hat's
// stack and the procedure definitions as JSON (snapshot) and the run reads that JSON into
// this immutable tree. Each node keeps the canvas block it was taken from only as the key of
// the values it posts back to the canvas; the interpreter never dereferences it.

#include <QJsonArray>
#include <QJsonObject>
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

    // The JSON of the stack from block down: one object per block, top first. Runs on the
    // GUI thread; every block met is appended to keys and named in the JSON by its position.
    static QJsonArray snapshot(KVBlockBase *block, QVector<KVBlockBase *> &keys);
    // The stack of a snapshot; null for an empty array. keys maps the snapshot's block
    // positions back to the canvas blocks (a position outside it gives no source).
    static std::unique_ptr<LiveBlock> fromJson(const QJsonArray &stack, const QVector<KVBlockBase *> &keys);
};

#pragma once
// Block JSON: the one serialised form of block stacks (project files, undo texts, the
// clipboard, palettes and the code generators). A stack is an array of block arrays, top
// block first; version 3 arrays carry the block id after the opcode, versions 1 and 2 do not.

#include <QColor>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>
#include <QString>
#include <QStringList>

class KVBlockBase;

class BlockJson
{
public:
    explicit BlockJson(int version = 3);

    // The top block of the stack read from the array, the others joined below it; null
    // for an empty array.
    KVBlockBase *readStack(const QJsonArray &stack);
    // One block with its arguments and sub-stacks. shapeHint is the shape of an opcode the
    // catalogue does not know: "" for blocks of a stack, "r" for nested reporters.
    KVBlockBase *readBlock(const QJsonArray &block, const QString &shapeHint);
    QJsonArray writeStack(KVBlockBase *top) const;
    // The block's array; one whose inputs are as when it was last written is not built again.
    QJsonArray writeBlock(KVBlockBase *block) const;

    // A stack read with the given format version and id policy (the project reader).
    // flag is handed on to the readers of special blocks.
    static KVBlockBase *readStack(const QJsonArray &stack, int version, bool keepIds, bool flag = true);

    // Version 3 entry points.
    static QJsonArray toJsonArray(KVBlockBase *top);
    // Compact JSON text of the stack.
    static QString toText(KVBlockBase *top);
    // The stack of the text with its stored ids; null for invalid JSON or no block.
    static KVBlockBase *fromText(const QString &text);
    // A copy through the JSON text in which every block has a fresh id.
    static KVBlockBase *cloneStack(KVBlockBase *top);

    // The most values one block array holds in any real program (the largest block has a few
    // dozen). A block of unknown kind read with more makes slots for these only and keeps the
    // rest to be written back, so that a hostile array cannot hold the reader for minutes.
    static constexpr int kMaxValues = 256;

    int version = 3;
    bool keepIds = true;
    // The project reader's flag; accepted for the special readers, none of which needs it.
    bool flag = true;

private:
    // kept: the elements kept from reading, if any.
    QJsonArray buildBlock(KVBlockBase *block, const QVariant &kept) const;
    // The array of a block that is written as its opcode, id, arguments and mouths.
    QJsonArray buildPlainBlock(KVBlockBase *block) const;
    // Whether the block, its reporters and its mouths' stacks are as when last written.
    bool formIsCurrent(KVBlockBase *block) const;
    int firstArgIndex() const { return version >= 3 ? 2 : 1; }
    KVBlockBase *readSpecial(const QString &op, const QJsonArray &a);
    KVBlockBase *readMalformed(const QJsonValue &element, const QString &shapeHint);
    KVBlockBase *readUndefined(const QString &op, const QString &storedId, const QJsonArray &tail,
                               const QString &shapeHint);
    void readArgs(KVBlockBase *b, const QJsonArray &a, int s);
    void readArg(KVBlockBase *b, int i, const QJsonValue &e);

    // The catalogue row of an opcode and its category's colour. A project repeats a few dozen
    // opcodes thousands of times, and the catalogue is searched row by row; the catalogue
    // does not change while one reader reads.
    struct CatalogueRow {
        QStringList row;
        QColor colour;
    };
    const CatalogueRow &catalogueRow(const QString &op);
    QHash<QString, CatalogueRow> m_rows;
    // How many stacks are being read, one inside the other's block. Only the outermost lays
    // out: its fixStackLayout walks every mouth below it anyway, so a nested stack laid out
    // on its own would be laid out again at every level above it.
    int m_openStacks = 0;
};

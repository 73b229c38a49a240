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
class QCborArray;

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

    // The most values one block holds in any real program (the largest block has a few dozen;
    // the custom-block editor makes no more inputs). A block of unknown kind read with more
    // makes slots for these only and keeps the rest to be written back, so that a hostile
    // array cannot hold the reader for minutes.
    static constexpr int kMaxValues = 256;
    // The most elements of a block array: its values after opcode, id and a custom block's spec.
    static constexpr int kMaxBlockElements = kMaxValues + 3;
    // The longest chain of blocks one below the other that a script may hold. Next blocks, the
    // stacks in mouths and the reporters in slots are children of their blocks, and Qt walks
    // such chains by recursion (taking them into the scene, painting, showing, hiding): each
    // block costs the main thread's stack up to some 950 bytes when the canvas paints the
    // deepest block of the stack (bench/deepstack_bench), so some 8,500 blocks fill its 8 MB.
    // This leaves room twice over, and is far beyond any lesson (of a few hundred blocks).
    static constexpr int kMaxDepth = 4000;

    // What a stack array holds at most, whatever the catalogue makes of its elements (an array
    // that one reading takes as a block another takes as a stack): the longest chain of blocks
    // one below the other, in blocks (a next block, the stack in a mouth and the reporter in a
    // slot each hang below their block); how deeply its arrays nest, the stack array being 1;
    // the most elements of an array that is not a stack; and the most inputs of a custom block
    // or its definition.
    struct Extent {
        int depth = 0;
        int nesting = 0;
        int longestBlock = 0;
        int customInputs = 0;
    };
    // Of a stack array in the block JSON of the format version. Walked as the CBOR array a JSON
    // array holds, which tells an element's type in place instead of making a value of every
    // element of the tree.
    static Extent extentOf(const QCborArray &stack, int version);
    // Of the stack of top as it is written.
    static Extent extentOf(KVBlockBase *top);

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

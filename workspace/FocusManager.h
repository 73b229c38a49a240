#pragma once
// Tab and Shift+Tab between the editable number and text slots of all scripts on the canvas.

#include <QList>
#include <QObject>

class BlockArgBase;
class KVBlockBase;
class QGraphicsItem;

class FocusManager : public QObject
{
    Q_OBJECT
public:
    static FocusManager *instance();

    // The ring in reading order: stacks in the canvas's order, blocks top to bottom, a
    // C-block's mouths before the block below it, reporters' slots where they stand.
    void rebuild(const QList<KVBlockBase *> &tops);
    const QList<BlockArgBase *> &ring() const { return m_ring; }
    // 2 for an item inside an argument slot (slot set), 1 inside a block, 0 otherwise.
    static int ownerOf(QGraphicsItem *item, BlockArgBase **slot = nullptr);

public slots:
    void nextFocusN(QGraphicsItem *p_item);
    void prevFocusN(QGraphicsItem *p_item);

private:
    FocusManager() = default;
    void move(QGraphicsItem *item, bool forward);
    void collectBlock(KVBlockBase *block);
    void collectArgs(KVBlockBase *block);
    void collectStack(KVBlockBase *top);
    static void focusArg(BlockArgBase *arg);

    QList<BlockArgBase *> m_ring;
};

#pragma once
// What every block shares: identity in the id registry, links into stacks, mouths and
// arguments, walks over a block tree, stack rectangles, the memory of its place for drag and
// undo, its content items and argument values, and reporters standing in arguments. The
// concrete vertical block (KVBlock) builds and lays out; the outline item draws.

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QStringList>
#include <QTransform>
#include <functional>
#include <memory>

class BlockArgBase;
struct BlockWrittenForm;
class KVBlockShapeBase;
class QGraphicsLabel;
class QGraphicsView;
class QMouseEvent;
class RawCode;

class KVBlockBase : public QGraphicsObject
{
    Q_OBJECT
public:
    using Factory = KVBlockBase *(*)(const QString &spec, const QString &shape, const QColor &colour,
                                     const QString &opcode, const QStringList &defaults, QGraphicsItem *parent);

    KVBlockBase(const QString &spec, const QString &shape, const QColor &colour, const QString &opcode,
                const QStringList &defaults, QGraphicsItem *parent);
    ~KVBlockBase() override;

    // Block factory ----------------------------------------------------------------------
    static void selectFactory();
    static Factory factory();
    // A new block through the selected factory (the vertical block when none was selected).
    static KVBlockBase *createBlock(const QString &spec, const QString &shape, const QColor &colour,
                                    const QString &opcode, const QStringList &defaults, QGraphicsItem *parent);

    // Operations of the concrete block ---------------------------------------------------
    virtual void init(const QString &spec, const QString &shape, const QColor &colour, const QString &opcode,
                      const QStringList &defaults) = 0;
    virtual void setSpec(const QString &spec, const QStringList &values) = 0;
    virtual void fixStackLayout() = 0;
    virtual void fixArgLayout(bool) = 0;
    virtual void updateLayout() = 0;
    virtual KVBlockBase *duplicate(bool bare, bool variant) = 0;
    virtual void updateShape(int height);
    virtual void buildItems(const QString &spec, const QColor &colour) = 0;
    virtual void insertAbove(KVBlockBase *stack);
    virtual void wrapWith(KVBlockBase *cBlock);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Identity ---------------------------------------------------------------------------
    // Registers the block under id. An id that another live block already holds, or an
    // empty one, is not taken: the block gets a fresh id instead. Returns the id in use.
    QString setId(const QString &id);
    static KVBlockBase *findBlock(const QString &id);

    // Links ------------------------------------------------------------------------------
    void setNextBlock(KVBlockBase *stack);
    // setNextBlock without the stack layout, for readers that join many blocks and lay the
    // stack out once at the end (fixStackLayout on its top block).
    void linkNextBlock(KVBlockBase *stack);
    void setSubStack1(KVBlockBase *stack);
    void setSubStack2(KVBlockBase *stack);
    // setSubStack1 (mouth 0) or setSubStack2 (mouth 1) without the stack layout, likewise.
    void linkSubStack(int mouth, KVBlockBase *stack);
    void appendBlock(KVBlockBase *stack);
    void removeChild(KVBlockBase *child);
    KVBlockBase *topBlock();
    KVBlockBase *bottomBlock();
    KVBlockBase *enclosingStatement();
    KVBlockBase *parentBlock() const;
    QList<QGraphicsItem *> args() const { return m_args; }
    const QList<QGraphicsItem *> &argItems() const { return m_args; }
    QStringList itemTokens() const { return m_itemTokens; }

    // Walks ------------------------------------------------------------------------------
    // Throws std::bad_function_call for an empty callable, before calling anything.
    static void visit(KVBlockBase *block, std::function<void(KVBlockBase *)> fn);
    static QList<KVBlockBase *> collectBlocks(const QList<KVBlockBase *> &stacks);

    // Geometry ---------------------------------------------------------------------------
    QRectF stackSceneRect() const;
    // stackSceneRect of the blocks' outlines alone. The layout puts a block's arguments inside
    // its outline, so it is the same rectangle without reading the slots and reporters: the
    // measure of a stack at each step of the history.
    QRectF stackOutlineSceneRect() const;
    QRectF stackRect() const;
    // An item's transform to the scene from that of its parent: down a long stack, where each
    // block asked for its own would walk the whole chain above it. An item that is not the
    // parent's child gives its own.
    static QTransform sceneTransformBelow(const QGraphicsItem *item, const QGraphicsItem *parent,
                                          const QTransform &parentToScene);
    void placeElseLabel();
    void fixElseLabel() { placeElseLabel(); }

    // Place memory, queries for the pointer handling ------------------------------------
    void rememberPlace();
    bool isDeclarationInProcDef() const;
    bool isParamOfDeclaration() const;
    KVBlockBase *dragSource(QMouseEvent *event);

    void setMovable(bool movable);
    QList<QGraphicsItem *> attachedComments() const;
    void startZoomAnimation();
    void stopZoomAnimation();
    void resizeRawCode(const QSizeF &size);
    void setRawCodeText(const QString &text, int cursor);
    void setRawCodeEnabled(bool enabled);

    // Contents and argument values -------------------------------------------------------
    static QGraphicsItem *createSpecItem(const QString &token, const QColor &colour);
    // How many argument slots createSpecItem makes of a spec (BlockCatalogue::isSlotToken).
    static int slotCount(const QString &spec);
    static QGraphicsItem *makeItem(const QString &token, const QColor &colour) { return createSpecItem(token, colour); }
    static QGraphicsLabel *createLabel(const QString &key);
    static QGraphicsLabel *makeLabel(const QString &key) { return createLabel(key); }
    void bindArgs(const QString &spec, const QColor &colour);
    void rebuildArgs();
    void collectArgs() { rebuildArgs(); }
    BlockArgBase *argAt(int index) const;
    QString argToken(int index) const;
    QString itemToken(QGraphicsItem *item) const;
    int argInset(QGraphicsItem *item) const;
    int edgeAdjustment(QGraphicsItem *item) const { return argInset(item); }
    void applyLinkage(int flag);
    void applyArgLinkages() { applyLinkage(1); }
    void setArgValue(int index, const QVariant &value);
    void setArgValues(const QStringList &values);
    void setArgValueOf(BlockArgBase *slot, const QVariant &value);
    void switchArgMenu(const QString &menuName, int index);
    // The argument tokens (those beginning with "%") of a block's item tokens, in order.
    static QStringList specArgTokens(const KVBlockBase *block);
    static QStringList argTokens(const KVBlockBase *block) { return specArgTokens(block); }

    // Reporters in arguments and block edits ---------------------------------------------
    void replaceArg(QGraphicsItem *oldItem, KVBlockBase *reporter, QGraphicsView *view);
    void putReporterAt(int index, KVBlockBase *reporter);
    void setArgBlock(int index, KVBlockBase *reporter) { putReporterAt(index, reporter); }
    void swapArgItem(int index, BlockArgBase *slot);
    void copyArgsFrom(const QList<QGraphicsItem *> &source);
    void copyArgs(const QList<QGraphicsItem *> &source) { copyArgsFrom(source); }
    void makeArgsLike(const QList<QGraphicsItem *> &source);
    void copyArgsForClone(const QList<QGraphicsItem *> &source) { makeArgsLike(source); }
    void updateProcedureSpec(const QString &spec, const QStringList &values);
    void renameVariable(const QString &name);

    // The block's bounding rectangle (its outline's) is about to change.
    void geometryWillChange() { prepareGeometryChange(); }

    static BlockArgBase *asSlot(QGraphicsItem *item);
    static KVBlockBase *asBlock(QGraphicsItem *item);

    // Fields -----------------------------------------------------------------------------
    QString spec;
    QString shape;
    QString opcode;
    QStringList argValues;
    int paramIndex = -1;
    QStringList argNames;
    bool atomic = false;
    bool isHat = false;
    bool isReporter = false;
    bool isCap = false;
    KVBlockBase *next = nullptr;
    KVBlockBase *subStack1 = nullptr;
    KVBlockBase *subStack2 = nullptr;
    KVBlockShapeBase *outline = nullptr;
    QGraphicsItem *savedParent = nullptr;
    int placeKind = 0;
    int savedArgIndex = -1;
    QPointF savedScenePos;
    bool isNewDrag = false;
    QList<QGraphicsItem *> items;
    QMap<int, QGraphicsItem *> savedSlots;
    QGraphicsItem *elseLabel = nullptr;
    QString id;
    QObject *zoomAnimation = nullptr;
    // While held, a slot that changes size leaves the block's layout alone, so that setting
    // many values lays the block out once afterwards instead of once per value.
    bool layoutHeld = false;
    // Set by a reader around createBlock when it lays the new block out itself once the
    // arguments are in: the block's first setSpec then leaves its layout, which the values
    // and reporters read next would overwrite, to the reader.
    static bool deferFirstLayout;
    // Kept by the block writer (BlockJson).
    std::unique_ptr<BlockWrittenForm> writtenForm;

signals:
    void argChanged(BlockArgBase *p_arg, int p_index);
    void blockDestroyed(KVBlockBase *p_block);

public:
    // A slot of this block changed its value.
    void slotChanged(BlockArgBase *slot);

public slots:
    void onArgUndo();
    void onArgRedo();
    void recordArgEdit(BlockArgBase *p_sender, QString p_originValue, int p_oldPos, QString p_newValue, int p_newPos);

protected:
    // Notices of a change made are not answered with a copy of their value.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // Deletes the content items and the slots held for reporters (each object once) and
    // empties items, itemTokens and savedSlots.
    void clearItems();
    // Tooltip, validator and signal wiring of the slot at argument index.
    void bindSlot(BlockArgBase *slot, int index);
    // Puts a reporter that leaves its argument just right of the enclosing statement.
    void pushOut(KVBlockBase *reporter, QGraphicsView *view);
    RawCode *rawCodeItem() const;

    QList<QGraphicsItem *> m_args;
    QStringList m_itemTokens;
};


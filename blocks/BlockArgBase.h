#pragma once
// Common base of every argument slot: value, in-place text editing with its white edit
// frame, validation with restore of the last accepted text, undo signals, size updates and
// the argument linkage. The slot paints its outline, its menu arrow and, until it is first
// edited, its text itself; none of them is an item of the scene.

#include "blocks/KVBlockShapeBase.h"
#include "blocks/QGraphicsTextField.h"

#include <QGraphicsObject>
#include <QPointF>
#include <QSizeF>
#include <QVariant>

class ArgLinkage;
class KVBlockBase;
class QTimer;
class SlotArrow;
class SlotValidator;

class BlockArgBase : public QGraphicsObject, private TextFieldOwner, private OutlineHost
{
    Q_OBJECT
public:
    BlockArgBase(const QString &kind, const QColor &colour, bool editable, const QString &menuName);
    ~BlockArgBase() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    SlotArrow *createArrow(const QColor &colour);
    QGraphicsTextField *createTextField();
    QString text() const;
    bool validate(const QString &text, QString *message);
    bool validateBlock(KVBlockBase *dropped);
    bool acceptsBlock(KVBlockBase *dropped) { return validateBlock(dropped); }
    void showMessage(const QString &message);
    void showMenu();
    void startEdit(int cursorPosition);
    void requestFocus();
    virtual void updateSize();
    virtual void setValue(const QVariant &value, const QString &display);
    void setLinkage(ArgLinkage *linkage);
    void notifyLinkageAttached(int flag);
    void notifyLinkageChanged();
    void applyLinkage() { notifyLinkageChanged(); }
    // The block that holds the slot, or null.
    KVBlockBase *parentBlock() const;
    QGraphicsTextField *field() const;
    // The block told of the slot's edits, undo and redo before the signals go out; null
    // once that block goes.
    void setOwnerBlock(KVBlockBase *block) { m_ownerBlock = block; }
    KVBlockBase *ownerBlock() const { return m_ownerBlock; }

    // Give the slot, once, its outline and menu arrow, which it owns and paints, and its text
    // field. The field is held and painted by the slot until it is edited or given the focus;
    // then it becomes the slot's child item, and stays so.
    void holdOutline(KVBlockShapeBase *shape);
    void holdArrow(QGraphicsItem *item);
    void holdField(QGraphicsTextField *field);
    void attachField();

    QString kind;
    // Whether the kind is the one letter: slots ask it at every build and size change, and a
    // text compared with a literal costs many times a letter compared.
    bool isKind(char letter) const { return kind.size() == 1 && kind.at(0) == QLatin1Char(letter); }
    KVBlockShapeBase *outline = nullptr;
    QVariant value;
    int numberFormat = 0;
    bool editable = false;
    QGraphicsItem *arrow = nullptr;
    SlotValidator *validator = nullptr;
    KVBlockShapeBase *editFrame = nullptr;
    QPointF editFramePos;
    QSizeF editFrameBaseSize;
    QSizeF editFrameGrowth;
    QTimer *animationTimer = nullptr;
    int animationStep = 0;
    QGraphicsItem *textField = nullptr;
    ArgLinkage *linkage = nullptr;
    QString menuName;
    bool recordEdits = true;
    int cursorPos = 0;

signals:
    void textFiledChanged();
    void valueChanged(BlockArgBase *p_sender, QString p_originValue, int p_oldPos, QString p_newValue, int p_newPos);
    void undo();
    void redo();

public slots:
    void onTextFiledChanged();
    void onAnimationTimeout();

protected:
    bool event(QEvent *event) override;
    // Notices of a change made are not answered with a copy of their value.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    // Tells the block, then the signal's receivers, that the text changed.
    void announceTextChanged();
    // The text a slot being built shows until a value is put in. Nothing listens to a slot
    // yet, and it has no block, validator or scene: it takes the text in as an edit does,
    // without the round of notices that an edit sends.
    void showInitialText(const QString &text);

private:
    // The field's events; its text changed: the slot takes it in, then tells its block.
    void fieldTextChanged() override;
    void fieldFocusChanged(QGraphicsTextField *field, bool in) override;
    void fieldTabPressed(bool shift) override;
    void fieldUndo() override;
    void fieldRedo() override;
    void outlineGeometryChanging() override;
    void outlineChanged() override;
    void refreshEditFrame();
    void restoreText();
    // A numeric slot's format follows its text: 2 for a whole number, else 1.
    void takeNumberFormat(const QString &text);

    // A restore is queued; further rejections before it runs queue nothing more.
    bool restorePending = false;
    // The restore is putting the accepted text back; that text is not checked again.
    bool restoring = false;
    KVBlockBase *m_ownerBlock = nullptr;
};

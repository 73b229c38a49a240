#pragma once
// The argument slot that an LED or colour picker edits, as the pickers see it. The block model
// implements it for a real slot (block, slot, canvas undo stack); tests use a fake. A picker or
// editor owns its target. An implementation should hold its block and slot weakly and answer
// null items and index -1 once they are gone.

#include <QColor>
#include <QString>

class QGraphicsItem;

class SlotValueTarget
{
public:
    virtual ~SlotValueTarget() = default;

    // Scene items for placing popups next to the slot; null when gone.
    virtual QGraphicsItem *slotItem() const = 0;
    virtual QGraphicsItem *blockItem() const = 0;
    // The slot's position among its block's argument items; -1 when it is not among them.
    virtual int argIndex() const = 0;
    // The slot's value as text.
    virtual QString value() const = 0;
    // The block's base colour (the colour its outline was made with).
    virtual QColor blockColor() const = 0;

    // Undoable edit: pushes one argument-edit step (block id, index, new, old) on the canvas undo
    // stack; the step applies the new value.
    virtual void pushArgEdit(int index, const QString &newValue, const QString &oldValue) = 0;
    // Direct edit without an undo step (colour choices): the stored value and the outline colour.
    virtual void setValueDirectly(const QString &value) = 0;
    virtual void setOutlineColor(const QColor &colour) = 0;
    // Asks the code preview to regenerate.
    virtual void requestCodeUpdate() = 0;
};

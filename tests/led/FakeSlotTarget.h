/*
 * Lets picker and editor code run against a slot without a real block. The target holds no state
 * of its own: reads come from a SlotRecord the test owns, and writes go back into it, where the
 * test inspects them afterwards.
 */
#pragma once
// A slot stand-in for the pickers and the editor: plain rectangle items for the slot and its
// block, and a record of what was written.

#include "blocks/led/SlotValueTarget.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QPointer>
#include <memory>

struct ArgEdit {
    int index;
    QString newValue;
    QString oldValue;
};

struct SlotRecord {
    QString value;
    int index = 0;
    // This QColor constructor ignores alpha, so the colour is opaque.
    QColor blockColor = QColor(0x8066F9);
    QList<ArgEdit> edits;
    QString directValue;
    QColor outlineColor;
    int codeUpdates = 0;
    // Both items stay null until the test sets them, and nothing here deletes them.
    QGraphicsRectItem *block = nullptr;
    QGraphicsRectItem *slot = nullptr;
};

class FakeSlotTarget : public SlotValueTarget
{
public:
    // Keeps the pointer, so the record must outlive the target.
    explicit FakeSlotTarget(SlotRecord *record) : r(record) {}
    static std::unique_ptr<SlotValueTarget> make(SlotRecord *record)
    {
        return std::make_unique<FakeSlotTarget>(record);
    }

    QGraphicsItem *slotItem() const override { return r->slot; }
    QGraphicsItem *blockItem() const override { return r->block; }
    int argIndex() const override { return r->index; }
    QString value() const override { return r->value; }
    QColor blockColor() const override { return r->blockColor; }
    void pushArgEdit(int index, const QString &newValue, const QString &oldValue) override
    {
        r->edits.append({index, newValue, oldValue});
        // Later value() calls must see the edit, as after a real write.
        r->value = newValue;
    }
    // Leaves edits untouched, so a test can tell the two write paths apart.
    void setValueDirectly(const QString &value) override
    {
        r->directValue = value;
        r->value = value;
    }
    void setOutlineColor(const QColor &colour) override { r->outlineColor = colour; }
    void requestCodeUpdate() override { ++r->codeUpdates; }

private:
    SlotRecord *r;
};

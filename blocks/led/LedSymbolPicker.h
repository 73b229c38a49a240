#pragma once
// The symbol picker under an LED slot whose menu is neither "emoticon" nor "custom": four
// columns of symbol cells; a click stores the symbol's id in the slot as one undo step.

#include "blocks/led/BasePicker.h"

#include <memory>

class LedSymbolItem;
class SlotValueTarget;

class LedSymbolPicker : public BasePicker
{
    Q_OBJECT
public:
    // A new picker for the slot, listed among the open ones; or null when one was open already,
    // which then moves under the slot instead (and keeps editing its own slot).
    static LedSymbolPicker *open(std::unique_ptr<SlotValueTarget> target);
    static void closeAll();
    static bool closeIfOutside(const QPointF &scenePoint);
    static const QList<LedSymbolPicker *> &openPickers();

    ~LedSymbolPicker() override;
    int createItems() override;

signals:
    void itemClicked();

public slots:
    void onItemClicked(LedSymbolItem *cell);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    explicit LedSymbolPicker(std::unique_ptr<SlotValueTarget> target);

    std::unique_ptr<SlotValueTarget> m_target;
};

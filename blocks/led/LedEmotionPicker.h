#pragma once
// The emoticon picker under an LED slot of menu "emoticon": two columns of emoticon cells; a
// click stores the emoticon's key in the slot as one undo step.

#include "blocks/led/BasePicker.h"

#include <memory>

class LedEmotionItem;
class SlotValueTarget;

class LedEmotionPicker : public BasePicker
{
    Q_OBJECT
public:
    // Creates, fills and places a picker for the slot and lists it among the open ones. The
    // opener puts it on the canvas and connects itemClicked.
    static LedEmotionPicker *open(std::unique_ptr<SlotValueTarget> target);
    // Removes every open emoticon picker from its scene and deletes it.
    static void closeAll();
    // Closes all when scenePoint lies outside the first open picker; true when it closed them.
    static bool closeIfOutside(const QPointF &scenePoint);
    static const QList<LedEmotionPicker *> &openPickers();

    ~LedEmotionPicker() override;
    int createItems() override;

signals:
    void itemClicked();

public slots:
    void onEmoticonItemClicked(LedEmotionItem *cell);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    explicit LedEmotionPicker(std::unique_ptr<SlotValueTarget> target);

    std::unique_ptr<SlotValueTarget> m_target;
};

#pragma once
// An attach point: an invisible square child of a step where another step snaps on.

#include <QGraphicsItem>

namespace flow {

class collisionItem : public QGraphicsItem
{
public:
    // The kinds: 0 next, 2 then-branch, 3 else-branch, 4 loop body.
    enum Kind { NextKind = 0, ThenKind = 2, ElseKind = 3, BodyKind = 4 };
    static constexpr int kSide = 60;

    collisionItem(int kind, QGraphicsItem *parent);

    int kind() const { return m_kind; }
    bool arrowShown() const { return m_arrowShown; }
    void setArrowShown(bool shown);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    const int m_kind;
    bool m_arrowShown = false;
};

} // namespace flow

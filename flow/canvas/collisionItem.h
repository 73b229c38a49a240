#pragma once
// An attach point: an invisible square child of a step where another step snaps on; the
// points of a condition's two branches also carry the word that says which one runs when the
// condition holds.

#include <QGraphicsItem>
#include <QString>
#include <QVector>

namespace flow {

class branchWordItem;

class collisionItem : public QGraphicsItem
{
public:
    // The kinds: 0 next, 2 then-branch, 3 else-branch, 4 loop body.
    enum Kind { NextKind = 0, ThenKind = 2, ElseKind = 3, BodyKind = 4 };
    static constexpr int kSide = 60;
    // How far out from a condition's side an empty branch's stub runs down round its corner.
    static constexpr int kStubOut = 16;

    collisionItem(int kind, QGraphicsItem *parent);

    int kind() const { return m_kind; }
    bool arrowShown() const { return m_arrowShown; }
    void setArrowShown(bool shown);

    // The middle of the point's square, from which the nearest point to a drop is found.
    QPointF sceneCentre() const;
    // The rest of the chart that shows the point's branch (its line and its word), in the
    // point's coordinates: a step dropped there touches the point as on its square.
    void setReach(const QVector<QRectF> &reach);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The word a branch point shows beside its connector, in the interface language: yes for
    // the then-branch, no for the else-branch, nothing for the other kinds.
    static QString branchWord(int kind);
    // The point's word on the chart; none for the kinds without one.
    branchWordItem *wordItem() const { return m_word; }

private:
    const int m_kind;
    bool m_arrowShown = false;
    branchWordItem *m_word = nullptr;
    QVector<QRectF> m_reach;
    QRectF m_reachBounds;
};

} // namespace flow

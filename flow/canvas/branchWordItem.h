#pragma once
// The word beside a condition's branch that says which one runs when the condition holds: yes
// for the then-branch, no for the else-branch. A child of the branch's attach point, so that it
// moves, hides and goes with the point; the mouse and a dragged step pass through it to what
// lies under it.

#include <QFont>
#include <QGraphicsItem>
#include <QString>

namespace flow {

class branchWordItem : public QGraphicsItem
{
public:
    // kind: the attach point's kind (collisionItem::ThenKind or ElseKind). The step places the
    // word once its point stands at the step's side, and again whenever it draws its branches.
    branchWordItem(int kind, QGraphicsItem *point);

    const QString &text() const { return m_text; }

    // Puts the word where it names its branch and lies on no line or step. A branch with steps
    // leaves the step's side on a line across to them: the word stands above that line, next to
    // the step. An empty branch has only its short stub round the step's corner, which leaves
    // no room outside it: a loop's frame or a column change runs a few units further out. The
    // word then stands inside the stub, by its line and under the step's picture, in the room
    // the block keeps for itself.
    void place(bool branchHasSteps);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    const int m_kind;
    const QFont m_font;
    const QString m_text;
    const QSize m_size;
    const int m_ascent;
};

} // namespace flow

/*
 * Holds the user's C code in a resizable panel between a head line and a closing line. An edit in
 * the code field reaches onContentsTextChanged, which fits the panel to the text through setSize
 * and reports the old and new text with their cursor positions. After construction m_size changes
 * only in setSize, which caps the sides, places the children through layout and makes the parent
 * block lay itself out again. A drag calls beginResize, resizeTo and endResize in that order.
 */
#include "blocks/RawCode.h"

#include "blocks/BlockColors.h"
#include "blocks/BlockMetrics.h"
#include "blocks/BlockCanvas.h"
#include "app/core/Constants.h"
#include "app/core/ProcedureHead.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/QGraphicsTextField.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double kLeastWidth = 200;
// layout keeps 24 above the code and 24 below it, so the least height leaves 73 - 48 = 25 for the
// code.
constexpr double kLeastHeight = 73;
// No side of the block goes beyond the largest canvas: not when read, resized or typed into.
constexpr double kMostSide = kMostCanvasSide;

// A stored side as a whole number. The range is tested before the conversion (int of 1e308
// or NaN is undefined): a value that is no finite number reads as 0, any other is kept
// within 0 and the largest side.
int storedSide(const QJsonValue &v)
{
    const double d = v.toDouble();
    if (!std::isfinite(d))
        return 0;
    // 250.7 gives 250 and -3.5 gives 0. The bound comes before the cast, so the cast sees only
    // values an int can hold.
    return int(qBound(0.0, std::trunc(d), kMostSide));
}
const char kDefaultHead[] = "void _fn(int _number1) {";
} // namespace

RawCode::RawCode(const QString &text, KVBlockBase *owner) : QGraphicsObject(owner), block(owner)
{
    setAcceptHoverEvents(true);
    frame = new QGraphicsRectItem(this);
    // Header and code are children of the frame and are cut off at its edge; the footer hangs on
    // the panel itself, below the frame.
    frame->setFlags(QGraphicsItem::ItemClipsChildrenToShape);
    frame->setPen(Qt::NoPen);
    header = new QGraphicsTextField(frame);
    header->setPlainText(QString::fromLatin1(kDefaultHead));
    header->setTextWidth(-1);
    footer = new QGraphicsTextField(this);
    footer->setPlainText(QStringLiteral("}"));
    code = new QGraphicsTextField(frame);
    code->multiLine = true;
    code->startEditing(-1);
    code->setTextWidth(-1);
    connect(code, &QGraphicsTextField::textChanged, this, &RawCode::onContentsTextChanged);
    connect(code, &QGraphicsTextField::undo, this, &RawCode::undo);
    connect(code, &QGraphicsTextField::redo, this, &RawCode::redo);
    code->setPlainText(text);
    prepareGeometryChange();
    // Assigned directly after the text is in, so a new panel starts at 200 by 73 whatever its
    // text.
    m_size = QSizeF(kLeastWidth, kLeastHeight);
    layout();
}

QRectF RawCode::boundingRect() const
{
    return QRectF(0, 0, m_size.width(), m_size.height());
}

QString RawCode::text() const
{
    return code->toPlainText();
}

void RawCode::layout()
{
    const double w = m_size.width();
    const double h = m_size.height();
    header->setPos(5, 2);
    frame->setRect(5, 0, w - 10, h - 24);
    code->setPos(5, 24);
    // The field fills the panel even when its text is short: at 200 by 73 it gets 190 by 25.
    code->leastSize = QSizeF(w - 10, h - 48);
    code->update();
    footer->setPos(5, h - 24);
}

void RawCode::onContentsTextChanged()
{
    const QString t = code->toPlainText();
    const int oldPos = cursorPosition;
    cursorPosition = code->cursorPosition();
    const QRectF r = code->boundingRect();
    const int y = int(code->pos().y());
    // The height never drops below the current one here. Text bounds of 300 by 100 ask for 100 +
    // 24 + 24 = 148 high and 310 wide, from which layout gives the field 300 by 100 again.
    const int newHeight = qMax(int(kLeastHeight), qMax(int(m_size.height()), int(r.height()) + y + 24));
    const int newWidth = qMax(int(kLeastWidth), int(r.width())) + 10;
    setSize(QSizeF(newWidth, newHeight));
    // setText and fromJson store the new text in lastText beforehand, so their changes find no
    // difference here and are not reported as edits.
    if (t != lastText) {
        if (reporting)
            emit textChanged(lastText, oldPos, t, cursorPosition);
        lastText = t;
    }
    BlockCanvas::get().requestCodeUpdate();
}

void RawCode::setSize(const QSizeF &wanted)
{
    // Only the upper limit is kept here. resizeTo applies the least size itself, while fromJson
    // may pass sides down to 0.
    const QSizeF s = wanted.boundedTo(QSizeF(kMostSide, kMostSide));
    if (s == m_size)
        return;
    // The scene must hear of the change while boundingRect still gives the old size, or its index
    // goes stale.
    prepareGeometryChange();
    m_size = s;
    layout();
    update();
    if (KVBlockBase *b = qobject_cast<KVBlockBase *>(parentObject())) {
        b->fixArgLayout(true);
        b->fixStackLayout();
        for (QGraphicsItem *comment : b->attachedComments())
            BlockCanvas::get().updateCommentLink(comment);
    }
}

void RawCode::beginResize(const QPointF &p)
{
    resizeStartSize = m_size;
    resizeStartPoint = p;
    resizeBegun = true;
}

void RawCode::resizeTo(const QPointF &p)
{
    // Measured from the start of the drag, not from the last move, so clamping adds no drift. From
    // 200 by 73, a move of (50, -10) gives 250 by 63, raised to 73.
    double w = resizeStartSize.width() + (p.x() - resizeStartPoint.x());
    double h = resizeStartSize.height() + (p.y() - resizeStartPoint.y());
    setSize(QSizeF(qMax(w, kLeastWidth), qMax(h, kLeastHeight)));
}

void RawCode::endResize()
{
    // Without a beginResize both values are the current size, so a stale start size is never
    // reported.
    emit resized(resizeBegun ? resizeStartSize : m_size, m_size);
    resizeBegun = false;
}

bool RawCode::isOnResizeGrip() const
{
    // Relies on the cursor that hoverMoveEvent set last, not on a position of its own.
    return hasCursor() && cursor().shape() == Qt::SizeFDiagCursor;
}

void RawCode::setText(const QString &t, int position)
{
    if (code->toPlainText() == t)
        return;
    const bool saved = reporting;
    reporting = false;
    // Stored before the field changes, since the change may run onContentsTextChanged at once. The
    // cursor is placed last because its position counts in the new text.
    lastText = t;
    code->setPlainText(t);
    code->startEditing(position);
    reporting = saved;
}

void RawCode::refreshHeader()
{
    KVBlockBase *b = qobject_cast<KVBlockBase *>(parentObject());
    if (!b)
        return;
    KVBlockBase *o = b->parentBlock();
    if (!o)
        return;
    // Any other place in a stack blanks both lines; a block without a parent block keeps them as
    // they are.
    if (o->opcode == kOpProcDef && !b->next) {
        header->setPlainText(procedureHead(o));
        footer->setPlainText(QStringLiteral("}"));
    } else {
        header->setPlainText(QString());
        footer->setPlainText(QString());
    }
}

QString RawCode::procedureHead(const KVBlockBase *o)
{
    // The head the generated program gives the function, so typed code builds against it.
    return procedureCHead(o->spec, o->argNames) + QStringLiteral(" {");
}

QJsonArray RawCode::toJson() const
{
    return QJsonArray{int(m_size.width()), int(m_size.height()), header->toPlainText(), code->toPlainText(),
                      footer->toPlainText()};
}

void RawCode::fromJson(const QJsonArray &a)
{
    header->setPlainText(a.at(2).toString());
    lastText = a.at(3).toString();
    code->setPlainText(lastText);
    // Arrays of four entries carry no closing line, and the footer then keeps its text.
    if (a.size() > 4)
        footer->setPlainText(a.at(4).toString());
    // Sizes may have been written with fractions; they are read as whole numbers.
    setSize(QSizeF(storedSide(a.at(0)), storedSide(a.at(1))));
}

void RawCode::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const QPointF p = event->pos();
    // On a panel of 200 by 73 the point (196, 70) is on the grip, while (195, 70) is not, as 5 is
    // not below 5.
    if (qAbs(p.x() - m_size.width()) < 5 && qAbs(p.y() - m_size.height()) < 5)
        setCursor(Qt::SizeFDiagCursor);
    else
        setCursor(Qt::OpenHandCursor);
}

void RawCode::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "RawCode::mousePressEvent pos " << event->pos();
    // Accepting makes this item the mouse grabber, so the move and release that follow come here.
    event->accept();
}

void RawCode::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "RawCode::mouseMoveEvent pos " << event->pos();
}

void RawCode::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    code->startEditing(-1);
}

void RawCode::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double W = m_size.width();
    const double H = m_size.height();
    const int w = int(W);
    const int h = int(H);
    const int r = kShapeCorner;
    QColor c = block && block->outline ? block->outline->color : QColor(0xf7, 0x93, 0x1e);

    painter->save();
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);

    QPainterPath top;
    top.moveTo(0, r + 4);
    blockShapeCurve(top, 0, r + 4, r, 4, 0.42f);
    top.lineTo(w - r, 4);
    blockShapeCurve(top, w - r, 4, w, r + 4, 0.42f);

    // Continues a path that ends at the right edge below the top corner, down and round to the
    // left edge. The white panel and the lower outline share it, so fill and border cannot part.
    auto appendSides = [&](QPainterPath &p) {
        p.lineTo(w, h - r);
        blockShapeCurve(p, w, h - r, w - r, h, 0.42f);
        p.lineTo(r, h);
        blockShapeCurve(p, r, h, 0, h - r, 0.42f);
    };
    QPainterPath panel = top;
    appendSides(panel);
    panel.lineTo(0, r + 4);
    painter->drawPath(panel);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(QColor(200, 200, 200)), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(QPointF(W, H - r - 2), QPointF(W - r - 2, H));
    painter->drawLine(QPointF(W, H - r - 5), QPointF(W - r - 5, H));

    painter->setPen(QPen(QBrush(lighterColor(c, 0.8f)), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(top);
    // Drawn after the fill and separately from the top, because the two halves of the border have
    // different tones.
    QPainterPath lower;
    lower.moveTo(W, H - r);
    lower.lineTo(w, h - r);
    appendSides(lower);
    painter->setPen(QPen(QBrush(lighterColor(c, 1.2f)), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(lower);
    painter->restore();
}

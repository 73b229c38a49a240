/*
 * Draws a foldable text note, keeps it findable by id and turns typing into undo commands. The
 * constructor enters the comment in two static registries and the destructor takes it out, so find
 * and live give only existing objects. Typed text reaches onContentsTextChanged, which compares it
 * with savedText and pushes the difference to the ScriptModel; undo and redo come back through
 * setText, which switches recording off. m_size is the box as drawn now, while m_expandedSize is
 * the one to return to after a fold.
 */
#include "workspace/BrikkaComment.h"

#include "workspace/CommentCommands.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/QGraphicsLabel.h"
#include "blocks/QGraphicsTextField.h"
#include "workspace/ScriptModel.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneMouseEvent>
#include <QJsonDocument>
#include <QMap>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <QUndoStack>
#include <QUuid>

namespace {
QMap<QString, BrikkaComment *> &commentIds()
{
    static QMap<QString, BrikkaComment *> map;
    return map;
}
// Every live comment, whatever its id: the canvas finds its comments here instead of
// searching all items of the scene.
QSet<BrikkaComment *> &liveComments()
{
    static QSet<BrikkaComment *> set;
    return set;
}
constexpr int kSummaryX = 14;
// Height of a folded comment. fromJson also compares stored heights with it, so a changed value
// alters how older data loads.
constexpr int kCollapsedHeight = 19;
constexpr int kLeastHeight = 120;
} // namespace

// ExpandButton ----------------------------------------------------------------------------

ExpandButton::ExpandButton(QGraphicsItem *parent) : QGraphicsPathItem(parent)
{
    setBrush(QColor(128, 128, 128));
    setPen(QPen(QColor(128, 128, 128)));
    setCursor(Qt::PointingHandCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
}

// Accepting the press makes the button the mouse grabber, so the release arrives here and folds
// the comment instead of reaching the comment's own handler, which starts editing.
void ExpandButton::mousePressEvent(QGraphicsSceneMouseEvent *event) { event->accept(); }
void ExpandButton::mouseMoveEvent(QGraphicsSceneMouseEvent *event) { event->accept(); }

void ExpandButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (callback)
        callback();
}

// BrikkaComment ---------------------------------------------------------------------------

BrikkaComment::BrikkaComment(const QString &text, bool open, int width, int index, QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    m_id = QUuid::createUuid().toString();
    commentIds().insert(m_id, this);
    liveComments().insert(this);
    m_open = open;
    blockIndex = index;
    setAcceptedMouseButtons(Qt::LeftButton);

    m_connector = new QGraphicsLineItem(this);
    m_connector->setPen(QPen(QColor(255, 255, 128), 2));
    m_connector->setZValue(-1);
    m_connector->hide();

    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, 160));
    shadow->setOffset(1, 1);
    setGraphicsEffect(shadow);

    QPainterPath header;
    header.moveTo(0, 4);
    blockShapeCurve(header, 0, 4, 4, 0, 0.42f);
    header.lineTo(width - 4, 0);
    blockShapeCurve(header, width - 4, 0, width, 4, 0.42f);
    header.lineTo(width, 20);
    header.lineTo(0, 20);
    header.lineTo(0, 4);
    m_header = new QGraphicsPathItem(header, this);
    m_header->setBrush(QColor(255, 255, 165));
    m_header->setPen(QPen(QColor(255, 255, 165)));

    createExpandButton();
    m_summary = new QGraphicsLabel(this);
    m_summary->setColor(Qt::black);
    m_summary->setPos(kSummaryX, 1);

    m_field = new QGraphicsTextField(this);
    m_field->multiLine = true;
    m_field->setEditable(true);
    connect(m_field, &QGraphicsTextField::textChanged, this, &BrikkaComment::onContentsTextChanged);
    connect(m_field, &QGraphicsTextField::undo, this, &BrikkaComment::onContentTextUndo);
    connect(m_field, &QGraphicsTextField::redo, this, &BrikkaComment::onContentTextRedo);
    // The initial text is no edit.
    savedText = text;
    // The signal is already connected, so this can run onContentsTextChanged. With savedText set
    // beforehand, the handler sees no difference and pushes nothing.
    m_field->setPlainText(text);

    // Both sizes must be set before setOpen, which reads m_expandedSize when opening and m_size
    // when folding.
    m_size = QSizeF(width, kLeastHeight);
    m_expandedSize = m_size;
    layoutText();
    setOpen(open);
}

BrikkaComment::~BrikkaComment()
{
    liveComments().remove(this);
    auto it = commentIds().find(m_id);
    // Another comment may have taken over this id through setId, so the entry is erased only while
    // it still points here.
    if (it != commentIds().end() && it.value() == this)
        commentIds().erase(it);
    // The field's signals must not reach a half-destroyed comment.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
}

void BrikkaComment::createExpandButton()
{
    m_expand = new ExpandButton(this);
    m_expand->setPos(4, 4);
    m_expand->setPath(arrowPath(m_open));
    m_expand->callback = [this]() {
        setOpen(!m_open);
        // The fold is saved with the comment but is no undo step.
        if (ScriptModel *model = ScriptModel::of(this))
            model->markModified();
    };
}

QPainterPath BrikkaComment::arrowPath(bool open)
{
    QPainterPath p;
    if (open) {
        p.moveTo(0, 2);
        p.lineTo(6, 8);
        p.lineTo(12, 2);
        p.lineTo(0, 2);
    } else {
        p.moveTo(2, 0);
        p.lineTo(8, 6);
        p.lineTo(2, 12);
        p.lineTo(2, 0);
    }
    return p;
}

BrikkaComment *BrikkaComment::find(const QString &id)
{
    return commentIds().value(id, nullptr);
}

QList<BrikkaComment *> BrikkaComment::live()
{
    return liveComments().values();
}

BrikkaComment *BrikkaComment::asComment(QGraphicsItem *item)
{
    // Items that are no QGraphicsObject give null here, and qobject_cast passes null on, so
    // callers may hand in whatever item they hold.
    QGraphicsObject *obj = item ? item->toGraphicsObject() : nullptr;
    return qobject_cast<BrikkaComment *>(obj);
}

void BrikkaComment::setId(const QString &newId)
{
    if (newId == m_id)
        return;
    if (!m_id.isEmpty()) {
        auto it = commentIds().find(m_id);
        if (it != commentIds().end() && it.value() == this)
            commentIds().erase(it);
    }
    m_id = newId;
    // Inserting replaces the entry of another comment with the same id. That comment stays alive
    // and in live(), but find no longer returns it.
    commentIds().insert(m_id, this);
}

QRectF BrikkaComment::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void BrikkaComment::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(QColor(255, 255, 210));
    painter->setPen(QColor(255, 255, 210));
    painter->drawRoundedRect(boundingRect(), 4, 4, Qt::RelativeSize);
}

void BrikkaComment::resize(const QSizeF &size)
{
    if (size == m_size)
        return;
    // The scene must hear of the change while boundingRect still gives the old size, otherwise its
    // index goes stale and remains of the old box can stay on screen.
    prepareGeometryChange();
    m_size = size;
    update();
}

void BrikkaComment::layoutText()
{
    m_field->setPos(5, 20);
    // Leaves 5 pixels on the left and 6 on the right: a comment 200 wide wraps its text at 189.
    m_field->setTextWidth(int(m_size.width() - 5 - 6));
}

void BrikkaComment::setOpen(bool open)
{
    m_open = open;
    m_field->setVisible(open);
    m_header->setVisible(open);
    m_summary->setVisible(!open);
    m_expand->setPath(arrowPath(open));
    if (open) {
        resize(m_expandedSize);
        layoutText();
    } else {
        // m_size must still be the expanded size here, because it becomes the size restored on
        // opening and sets the room for the summary. The folded height goes into m_size only
        // afterwards.
        m_expandedSize = m_size;
        updateSummary();
        resize(QSizeF(m_expandedSize.width(), kCollapsedHeight));
    }
    if (ScriptModel *model = ScriptModel::of(this))
        model->updateComments();
}

QString BrikkaComment::text() const
{
    return m_field->toPlainText();
}

QString BrikkaComment::summaryText() const
{
    return m_summary->text();
}

void BrikkaComment::updateSummary()
{
    // Room between the summary's left edge and a margin of 5: a width of 200 leaves 200 - 14 - 5 =
    // 181 pixels.
    const int available = int(m_size.width()) - kSummaryX - 5;
    QString line = text();
    // Only the first line is shown; cutting at both characters copes with either kind of line
    // ending.
    line = line.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0);
    const QFontMetrics fm(m_field->font());
    auto width = [&fm](const QString &t) { return fm.size(Qt::TextSingleLine, t).width(); };
    if (width(line) <= available) {
        m_summary->setText(line);
        return;
    }
    QString shown;
    // Grows the prefix until it no longer fits with its dots, then takes one character less: if 10
    // characters plus dots are too wide, 9 plus dots are shown. The full line is not tried, since
    // it is already known to be too wide.
    for (int i = 1; i < line.size(); ++i) {
        const QString candidate = line.left(i) + QStringLiteral("...");
        if (width(candidate) > available) {
            shown = line.left(i - 1) + QStringLiteral("...");
            break;
        }
        shown = candidate;
    }
    m_summary->setText(shown);
}

void BrikkaComment::onContentsTextChanged()
{
    const QString now = text();
    // The previous cursor is kept before it is overwritten, because the undo command needs the
    // position before the edit as well as the one after it.
    const int oldPos = cursorPos;
    cursorPos = m_field->cursorPosition();
    // Height the text needs below the header. A field at y 20 and 130 high gives 152 and the
    // comment grows; one 50 high gives 72, so the least height of 120 is used. A folded comment
    // keeps its size.
    const int c = int(int(m_field->boundingRect().height()) + m_field->y() + 2);
    if (int(m_size.height()) != c && m_open)
        resize(QSizeF(m_size.width(), qMax(kLeastHeight, c)));
    if (now != savedText) {
        if (recordUndo)
            if (ScriptModel *model = ScriptModel::of(this))
                model->push(new CommentEditCommand(model, m_id, savedText, oldPos, now, cursorPos));
        // Must follow the push, which still needs the old savedText as the text to go back to. It
        // is also updated when nothing is recorded, so the next edit starts from the right text.
        savedText = now;
    }
    if (ScriptModel *model = ScriptModel::of(this))
        model->requestCodeUpdate();
}

void BrikkaComment::onContentTextUndo()
{
    if (ScriptModel *model = ScriptModel::of(this))
        model->undo();
}

void BrikkaComment::onContentTextRedo()
{
    if (ScriptModel *model = ScriptModel::of(this))
        model->redo();
}

void BrikkaComment::setText(const QString &t, int cursor)
{
    // Equal text returns early, so a redo carrying what was just typed does not move the cursor.
    if (m_field->toPlainText() == t)
        return;
    // Replaying a command must not record a new one. The former value is put back, not plain true,
    // so a caller that had already switched recording off keeps it off.
    const bool saved = recordUndo;
    recordUndo = false;
    savedText = t;
    m_field->setPlainText(t);
    m_field->startEditing(cursor);
    recordUndo = saved;
}

void BrikkaComment::focusText()
{
    m_field->setFocus(Qt::OtherFocusReason);
}

// The move and delete commands take savedBlockId and savedPos as the place that undo returns to,
// so this has to run before the comment is moved or detached.
void BrikkaComment::captureState()
{
    savedBlockId.clear();
    if (attachedBlock)
        savedBlockId = attachedBlock->id;
    savedOpen = m_open;
    savedPos = pos().toPoint();
    savedText = text();
}

void BrikkaComment::placeBesideBlock()
{
    if (!attachedBlock)
        return;
    // The position is in the block's coordinates, as the comment is its child. It clears the whole
    // stack by 10 pixels, and the 20 high header is centred on the block's outline: a height of 44
    // gives y 12.
    const double x = attachedBlock->topBlock()->stackRect().width() + 10;
    const int outlineHeight = attachedBlock->outline ? int(attachedBlock->outline->boundingRect().height()) : 0;
    setPos(x, (outlineHeight - 20) / 2);
}

void BrikkaComment::updateLinkLine()
{
    if (!attachedBlock)
        return;
    const QPointF p = mapFromItem(attachedBlock, QPointF(0, 0));
    const double w = attachedBlock->outline ? attachedBlock->outline->boundingRect().width() : 0;
    // The line starts at the block's right edge and ends at the comment's left edge, x 0. With the
    // block's origin at -210 and an outline 150 wide, the connector sits at -60 and its line runs
    // from 2 to 60.
    m_connector->setPos(p.x() + w, 10);
    m_connector->setLine(2, 0, -m_connector->pos().x(), 0);
    m_connector->show();
}

void BrikkaComment::updateLink()
{
    if (attachedBlock) {
        placeBesideBlock();
        updateLinkLine();
    } else {
        m_connector->hide();
    }
}

void BrikkaComment::attachTo(KVBlockBase *block)
{
    attachedBlock = block;
    if (block) {
        // The parent comes first, because placeBesideBlock sets a position relative to it and
        // updateLinkLine maps from the block.
        setParentItem(block);
        placeBesideBlock();
        updateLinkLine();
    } else {
        setParentItem(nullptr);
        m_connector->hide();
    }
}

void BrikkaComment::updateBlockIndex(const QList<KVBlockBase *> &blocks)
{
    // Gives -1 for a free comment and also for one whose block is not in the list. It must run
    // before toJson, which writes the index as it stands.
    blockIndex = attachedBlock ? blocks.indexOf(attachedBlock.data()) : -1;
}

// The list must have the order that updateBlockIndex saw, since the index is the only link to the
// block. An index outside the list leaves attachedBlock null and does not touch parent or
// position.
void BrikkaComment::attachByIndex(const QList<KVBlockBase *> &blocks)
{
    attachedBlock = nullptr;
    if (blockIndex >= 0 && blockIndex < blocks.size())
        attachTo(blocks.at(blockIndex));
}

QJsonArray BrikkaComment::toJson() const
{
    // A folded comment writes its expanded size, so unfolding after a load restores the full box.
    // The order of the array's values is the format that fromJson reads by position.
    const QSizeF s = m_open ? m_size : m_expandedSize;
    return QJsonArray{int(pos().x()), int(pos().y()), int(s.width()), int(s.height()), m_open, blockIndex, text()};
}

QString BrikkaComment::toJsonString() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

BrikkaComment *BrikkaComment::fromJson(const QJsonArray &a)
{
    auto *c = new BrikkaComment(QString(), true, 200, -1, nullptr);
    c->setPos(a.at(0).toInt(), a.at(1).toInt());
    c->blockIndex = a.at(5).toInt();
    const QString t = a.at(6).toString();
    // Set before the field's text so that loading is not taken for an edit.
    c->savedText = t;
    c->m_field->setPlainText(t);
    c->cursorPos = t.size();
    const bool open = a.at(4).toBool();
    const QSizeF stored(a.at(2).toInt(), a.at(3).toInt());
    // setOpen takes the size from a different member in each case: opening resizes to
    // m_expandedSize, folding copies m_size into it. A folded comment stored with height 19 has no
    // expanded height to restore and gets 120.
    if (open) {
        c->m_expandedSize = stored;
    } else {
        c->resize(QSizeF(stored.width(), stored.height() == kCollapsedHeight ? kLeastHeight : stored.height()));
    }
    c->setOpen(open);
    return c;
}

BrikkaComment *BrikkaComment::fromJsonString(const QString &text)
{
    return fromJson(QJsonDocument::fromJson(text.toUtf8()).array());
}

// The accepted press brings the release to this item, where editing starts.
void BrikkaComment::mousePressEvent(QGraphicsSceneMouseEvent *event) { event->accept(); }
void BrikkaComment::mouseMoveEvent(QGraphicsSceneMouseEvent *) {}

void BrikkaComment::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_field->startEditing(-1);
}

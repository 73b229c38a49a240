/*
 * Keeps a text field cheap until it needs a text document of its own. At first the field holds its
 * text, font, colour and measured size itself, and borrows a text item shared by font and text to
 * measure and draw with. ensureDocument moves that state into the base text item and sets m_own,
 * and nothing here turns it back. From then on the overrides pass calls to the base instead of
 * answering from the held values. News of text, focus, tab, undo and redo goes to m_owner first,
 * if there is one, and then out as a signal.
 */
#include "blocks/QGraphicsTextField.h"

#include "blocks/FontTextCache.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Text items that measure and draw the fields without a document of their own, one per font
// and text seen lately. Each is made as a field makes its own document, so sizes and pixels
// are the same either way.
class SharedLooks
{
public:
    static QGraphicsTextItem *look(const QString &text, const QFont &font)
    {
        static SharedLooks *looks = nullptr;
        if (!looks) {
            looks = new SharedLooks;
            // The items go with the application, while fonts can still be released.
            qAddPostRoutine([] {
                delete looks;
                looks = nullptr;
            });
        }
        return looks->find(text, font);
    }

private:
    // The cache holds the item, and fields of the same text and font share it. remeasure() and
    // paint() therefore ask for it anew each time and do not keep the pointer.
    QGraphicsTextItem *find(const QString &text, const QFont &font)
    {
        if (QGraphicsTextItem *item = m_items.find(text, font))
            return item;
        auto *item = new QGraphicsTextItem;
        item->document()->setUndoRedoEnabled(false);
        if (item->font() != font)
            item->setFont(font);
        item->setPlainText(text);
        m_items.insert(text, font, item);
        return item;
    }

    FontTextCache<QGraphicsTextItem> m_items{256};
};

// Whether a document gives text back as it was set. Separators, no-break spaces, carriage
// returns and object and frame marks come back changed; a field given such a text takes a
// document at once, so that it answers as a document would.
bool comesBackAsSet(const QString &text)
{
    // A newline is not among the marks: a document splits its text into paragraphs there and joins
    // them with newlines again when read.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\r' || u == 0xa0 || u == 0x2028 || u == 0x2029 || u == 0xfdd0 || u == 0xfdd1 || u == 0xfffc)
            return false;
    }
    return true;
}

} // namespace

QGraphicsTextField::QGraphicsTextField(QGraphicsItem *parent)
    : QGraphicsTextItem(parent), m_text(QStringLiteral("")), m_font(QApplication::font())
{
    unsetCursor();
    // Even an empty text is measured, since an empty document still has the height of a line and
    // its margins.
    remeasure();
}

// Const so that readers such as toHtml() and textCursor() can bring the document about. Further
// calls do nothing.
void QGraphicsTextField::ensureDocument() const
{
    if (m_own)
        return;
    auto *self = const_cast<QGraphicsTextField *>(this);
    // Has to come before m_own is set: boundingRect() switches to the document's size with that
    // flag, and the scene must hear of the change while the old size still holds.
    self->prepareGeometryChange();
    m_own = true;
    QTextDocument *doc = self->QGraphicsTextItem::document();
    doc->setUndoRedoEnabled(false);
    if (self->QGraphicsTextItem::font() != m_font)
        self->QGraphicsTextItem::setFont(m_font);
    if (m_colour.isValid())
        self->QGraphicsTextItem::setDefaultTextColor(m_colour);
    self->QGraphicsTextItem::setPlainText(m_text);
    self->QGraphicsTextItem::setTextInteractionFlags(Qt::NoTextInteraction);
    // The document holds the text from here on. m_font and m_colour keep their old values and are
    // not updated by later changes, so read them through font() and defaultTextColor().
    self->m_text = QStringLiteral("");
    // Connected last, so that moving the held text over is not announced as a change. From now on
    // this signal alone leads to announceTextChanged().
    connect(doc, &QTextDocument::contentsChanged, self, [self] { self->announceTextChanged(); });
}

void QGraphicsTextField::announceTextChanged()
{
    if (m_owner)
        m_owner->fieldTextChanged();
    emit textChanged();
}

void QGraphicsTextField::announceFocus(bool in)
{
    if (m_owner)
        m_owner->fieldFocusChanged(this, in);
    emit focusEvent(this, in);
}

void QGraphicsTextField::announceTab(bool shift)
{
    if (m_owner)
        m_owner->fieldTabPressed(shift);
    emit tabKeyPress(shift);
}

void QGraphicsTextField::announceUndo()
{
    if (m_owner)
        m_owner->fieldUndo();
    emit undo();
}

void QGraphicsTextField::announceRedo()
{
    if (m_owner)
        m_owner->fieldRedo();
    emit redo();
}

void QGraphicsTextField::remeasure()
{
    // Used only while the field has no document. The size comes from the shared look, so fields
    // with the same word and font are laid out once between them.
    const QSizeF size = SharedLooks::look(m_text, m_font)->boundingRect().size();
    if (size != m_size) {
        prepareGeometryChange();
        m_size = size;
    }
    // Runs even if the size is the same, as another text or font may fill the same space.
    changed();
}

void QGraphicsTextField::changed()
{
    if (m_host)
        m_host->update();
    else
        update();
}

QRectF QGraphicsTextField::boundingRect() const
{
    // leastSize is a lower bound for each side by itself: a text of 30 by 20 with a leastSize of
    // 50 by 10 gives 50 by 20.
    QRectF r = m_own ? QGraphicsTextItem::boundingRect() : QRectF(QPointF(0, 0), m_size);
    if (leastSize.width() > r.width())
        r.setWidth(leastSize.width());
    if (leastSize.height() > r.height())
        r.setHeight(leastSize.height());
    return r;
}

QPainterPath QGraphicsTextField::shape() const
{
    if (m_own)
        return QGraphicsTextItem::shape();
    QPainterPath path;
    // The text's own size without leastSize, so the room that leastSize adds to boundingRect() is
    // not part of the shape.
    path.addRect(QRectF(QPointF(0, 0), m_size));
    return path;
}

bool QGraphicsTextField::contains(const QPointF &point) const
{
    return m_own ? QGraphicsTextItem::contains(point) : QRectF(QPointF(0, 0), m_size).contains(point);
}

void QGraphicsTextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (backgroundColor.isValid()) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(backgroundColor, Qt::SolidPattern));
        // The radii are percentages of half the sides: a field of 80 by 20 gets corners of 2 by
        // 0.5.
        painter->drawRoundedRect(option->rect, 5, 5, Qt::RelativeSize);
        painter->restore();
    }
    // The option is const, so the focus state is cleared in a copy. With that state set, the base
    // text item would draw its dashed frame around the field.
    QStyleOptionGraphicsItem copy(*option);
    copy.state &= ~QStyle::State_HasFocus;
    if (m_own) {
        QGraphicsTextItem::paint(painter, &copy, widget);
        return;
    }
    QGraphicsTextItem *look = SharedLooks::look(m_text, m_font);
    const QColor colour = defaultTextColor();
    // Looks are shared by text and font but not by colour, so the field drawn before may have left
    // another colour in this one.
    if (look->defaultTextColor() != colour)
        look->setDefaultTextColor(colour);
    look->paint(painter, &copy, widget);
}

void QGraphicsTextField::setPlainText(const QString &text)
{
    if (!m_own && !comesBackAsSet(text))
        ensureDocument();
    if (m_own) {
        // No announcement is made here, because the document's contentsChanged signal makes it.
        // This holds too when ensureDocument() has connected that signal just above.
        QGraphicsTextItem::setPlainText(text);
        return;
    }
    // A document gives an empty text back as an empty, not a null, string. The size held is
    // that of the text held, in the font held: the same text needs no measuring again.
    if (text != m_text) {
        m_text = text.isNull() ? QStringLiteral("") : text;
        remeasure();
    } else {
        changed();
    }
    // A document reports every setting of its text, even of the same text.
    announceTextChanged();
}

QString QGraphicsTextField::toPlainText() const
{
    return m_own ? QGraphicsTextItem::toPlainText() : m_text;
}

void QGraphicsTextField::setHtml(const QString &html)
{
    ensureDocument();
    QGraphicsTextItem::setHtml(html);
}

QString QGraphicsTextField::toHtml() const
{
    // Merely reading the HTML gives the field a document for good.
    ensureDocument();
    return QGraphicsTextItem::toHtml();
}

void QGraphicsTextField::setFont(const QFont &font)
{
    if (m_own) {
        QGraphicsTextItem::setFont(font);
        return;
    }
    m_font = font;
    remeasure();
}

QFont QGraphicsTextField::font() const
{
    return m_own ? QGraphicsTextItem::font() : m_font;
}

void QGraphicsTextField::setDefaultTextColor(const QColor &colour)
{
    if (m_own) {
        QGraphicsTextItem::setDefaultTextColor(colour);
        // The base setter knows nothing of the host, so the host is told to repaint here.
        if (m_host)
            m_host->update();
        return;
    }
    m_colour = colour;
    changed();
}

QColor QGraphicsTextField::defaultTextColor() const
{
    if (m_own)
        return QGraphicsTextItem::defaultTextColor();
    return m_colour.isValid() ? m_colour : QPalette().color(QPalette::Text);
}

void QGraphicsTextField::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (!m_own && flags == Qt::NoTextInteraction)
        return; // a field without a document is off already
    ensureDocument();
    QGraphicsTextItem::setTextInteractionFlags(flags);
}

Qt::TextInteractionFlags QGraphicsTextField::textInteractionFlags() const
{
    return m_own ? QGraphicsTextItem::textInteractionFlags() : Qt::NoTextInteraction;
}

void QGraphicsTextField::setTextWidth(qreal width)
{
    if (!m_own && width < 0)
        return; // no wrapping is what a field without a document does
    ensureDocument();
    QGraphicsTextItem::setTextWidth(width);
}

qreal QGraphicsTextField::textWidth() const
{
    return m_own ? QGraphicsTextItem::textWidth() : -1;
}

QTextDocument *QGraphicsTextField::document() const
{
    // A caller may change the document it gets, so it must be the field's own: a change to a
    // shared look would show in other fields.
    ensureDocument();
    return QGraphicsTextItem::document();
}

QTextCursor QGraphicsTextField::textCursor() const
{
    ensureDocument();
    return QGraphicsTextItem::textCursor();
}

void QGraphicsTextField::setTextCursor(const QTextCursor &cursor)
{
    ensureDocument();
    QGraphicsTextItem::setTextCursor(cursor);
}

void QGraphicsTextField::setEditable(bool on)
{
    if (on) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
        setCursor(Qt::IBeamCursor);
    } else {
        setTextInteractionFlags(Qt::NoTextInteraction);
        unsetCursor();
    }
}

void QGraphicsTextField::startEditing(int position)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    setCursor(Qt::IBeamCursor);
    QTextCursor c = textCursor();
    // Entering the field selects the whole text, so that typing replaces it. A field already in
    // focus keeps its cursor and selection, unless a position is given, which overrides both.
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        c.select(QTextCursor::Document);
    }
    if (position != -1) {
        c.clearSelection();
        // characterCount() includes the mark that ends the last paragraph: "abc" counts 4, so
        // positions run from 0 to 3. A position of 10 becomes 3, and an empty text allows just 0.
        c.setPosition(qBound(0, position, document()->characterCount() - 1));
    }
    setTextCursor(c);
}

int QGraphicsTextField::cursorPosition() const
{
    // Setting a document's text puts its cursor at the start.
    return m_own ? textCursor().position() : 0;
}

void QGraphicsTextField::setCursorPosition(int position)
{
    QTextCursor c = textCursor();
    // Moves the anchor along with the cursor, so a selection is dropped.
    c.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(c);
}

void QGraphicsTextField::selectAll()
{
    QTextCursor c = textCursor();
    c.select(QTextCursor::Document);
    setTextCursor(c);
}

void QGraphicsTextField::clearSelection()
{
    // Without a document nothing can be selected, so none is made just to clear it.
    if (!m_own)
        return;
    QTextCursor c = textCursor();
    c.clearSelection();
    setTextCursor(c);
}

bool QGraphicsTextField::hasSelection() const
{
    return m_own && textCursor().hasSelection();
}

void QGraphicsTextField::OnKeyBoardTextChang(const QString &text)
{
    setPlainText(text);
}

bool QGraphicsTextField::sceneEvent(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        qDebug() << "QGraphicsTextField::sceneEvent  " << event;
        // Both tab keys are caught ahead of keyPressEvent and end here, so no tab is typed into
        // the text. Shift+Tab arrives as Key_Backtab, hence the second test.
        if (key->key() == Qt::Key_Tab) {
            announceTab(false);
            return true;
        }
        if (key->key() == Qt::Key_Backtab) {
            announceTab(true);
            return true;
        }
    }
    // The plain item's version still calls the event handlers below, which check m_own themselves.
    if (!m_own)
        return QGraphicsItem::sceneEvent(event);
    return QGraphicsTextItem::sceneEvent(event);
}

void QGraphicsTextField::focusInEvent(QFocusEvent *event)
{
    if (m_own)
        QGraphicsTextItem::focusInEvent(event);
    else
        QGraphicsItem::focusInEvent(event);
    qDebug() << "focusInEvent" << hasFocus();
    announceFocus(true);
}

void QGraphicsTextField::focusOutEvent(QFocusEvent *event)
{
    if (m_own)
        QGraphicsTextItem::focusOutEvent(event);
    else
        QGraphicsItem::focusOutEvent(event);
    qDebug() << "focusOutEvent" << hasFocus();
    announceFocus(false);
}

void QGraphicsTextField::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "keyPressEvent: " << event->key();
    // In a field of one line, Return counts as a Tab forward and types nothing; with multiLine it
    // goes on to the text item.
    if (!multiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        announceTab(false);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Ends editing; what was typed stays (every change is applied as it is typed).
        clearFocus();
        return;
    }
    // The document's own undo is switched off in ensureDocument(), so these keys go to the owner
    // and the signals instead of to the text item.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Z) {
            announceUndo();
            return;
        }
        if (event->key() == Qt::Key_Y) {
            announceRedo();
            return;
        }
    }
    if (m_own)
        QGraphicsTextItem::keyPressEvent(event);
    else
        QGraphicsItem::keyPressEvent(event);
}

void QGraphicsTextField::keyReleaseEvent(QKeyEvent *event)
{
    if (m_own)
        QGraphicsTextItem::keyReleaseEvent(event);
    else
        QGraphicsItem::keyReleaseEvent(event);
    qDebug() << "keyReleaseEvent: " << event->key();
}

// Each handler goes to the text item's own when the field has a document, else to the plain
// item's, which is what the text item does for a field that is off.
#define KT_FIELD_HANDLER(name, EventType)                                                                        \
    void QGraphicsTextField::name(EventType *event)                                                              \
    {                                                                                                            \
        if (m_own)                                                                                               \
            QGraphicsTextItem::name(event);                                                                      \
        else                                                                                                     \
            QGraphicsItem::name(event);                                                                          \
    }
KT_FIELD_HANDLER(mousePressEvent, QGraphicsSceneMouseEvent)
KT_FIELD_HANDLER(mouseMoveEvent, QGraphicsSceneMouseEvent)
KT_FIELD_HANDLER(mouseReleaseEvent, QGraphicsSceneMouseEvent)
KT_FIELD_HANDLER(mouseDoubleClickEvent, QGraphicsSceneMouseEvent)
KT_FIELD_HANDLER(contextMenuEvent, QGraphicsSceneContextMenuEvent)
KT_FIELD_HANDLER(dragEnterEvent, QGraphicsSceneDragDropEvent)
KT_FIELD_HANDLER(dragLeaveEvent, QGraphicsSceneDragDropEvent)
KT_FIELD_HANDLER(dragMoveEvent, QGraphicsSceneDragDropEvent)
KT_FIELD_HANDLER(dropEvent, QGraphicsSceneDragDropEvent)
KT_FIELD_HANDLER(inputMethodEvent, QInputMethodEvent)
#undef KT_FIELD_HANDLER

// Hovering over a field without a document changes nothing to draw.
void QGraphicsTextField::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_own)
        QGraphicsTextItem::hoverEnterEvent(event);
}

void QGraphicsTextField::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_own)
        QGraphicsTextItem::hoverMoveEvent(event);
}

void QGraphicsTextField::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_own)
        QGraphicsTextItem::hoverLeaveEvent(event);
}

QVariant QGraphicsTextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_own ? QGraphicsTextItem::inputMethodQuery(query) : QGraphicsItem::inputMethodQuery(query);
}

void drawRoundedFrame(QGraphicsItem *item, QPainter *painter, const QColor &fill, const QColor &border)
{
    // The brush, pen and antialiasing set here stay on the painter after the call. The corners
    // measure 4 whatever the item's size, unlike the percentages used in paint().
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(border), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawRoundedRect(item->boundingRect(), 4, 4, Qt::AbsoluteSize);
}

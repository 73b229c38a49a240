#include "blocks/QGraphicsTextField.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

QGraphicsTextField::QGraphicsTextField(QGraphicsItem *parent) : QGraphicsTextItem(parent)
{
    // Setting a font lays the document out again; a new document has the application font
    // already, and canvases make thousands of these fields.
    if (font() != QApplication::font())
        setFont(QApplication::font());
    connect(document(), &QTextDocument::contentsChanged, this, &QGraphicsTextField::textChanged);
    setTextInteractionFlags(Qt::NoTextInteraction);
    unsetCursor();
    document()->setUndoRedoEnabled(false);
}

QRectF QGraphicsTextField::boundingRect() const
{
    QRectF r = QGraphicsTextItem::boundingRect();
    if (leastSize.width() > r.width())
        r.setWidth(leastSize.width());
    if (leastSize.height() > r.height())
        r.setHeight(leastSize.height());
    return r;
}

void QGraphicsTextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (backgroundColor.isValid()) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(backgroundColor, Qt::SolidPattern));
        painter->drawRoundedRect(option->rect, 5, 5, Qt::RelativeSize);
        painter->restore();
    }
    QStyleOptionGraphicsItem copy(*option);
    copy.state &= ~QStyle::State_HasFocus;
    QGraphicsTextItem::paint(painter, &copy, widget);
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
    if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        c.select(QTextCursor::Document);
    }
    if (position != -1) {
        c.clearSelection();
        c.setPosition(qBound(0, position, document()->characterCount() - 1));
    }
    setTextCursor(c);
}

int QGraphicsTextField::cursorPosition() const
{
    return textCursor().position();
}

void QGraphicsTextField::setCursorPosition(int position)
{
    QTextCursor c = textCursor();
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
    QTextCursor c = textCursor();
    c.clearSelection();
    setTextCursor(c);
}

bool QGraphicsTextField::hasSelection() const
{
    return textCursor().hasSelection();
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
        if (key->key() == Qt::Key_Tab) {
            emit tabKeyPress(false);
            return true;
        }
        if (key->key() == Qt::Key_Backtab) {
            emit tabKeyPress(true);
            return true;
        }
    }
    return QGraphicsTextItem::sceneEvent(event);
}

void QGraphicsTextField::focusInEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusInEvent(event);
    qDebug() << "focusInEvent" << hasFocus();
    emit focusEvent(this, true);
}

void QGraphicsTextField::focusOutEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusOutEvent(event);
    qDebug() << "focusOutEvent" << hasFocus();
    emit focusEvent(this, false);
}

void QGraphicsTextField::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "keyPressEvent: " << event->key();
    if (!multiLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit tabKeyPress(false);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Ends editing; what was typed stays (every change is applied as it is typed).
        clearFocus();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Z) {
            emit undo();
            return;
        }
        if (event->key() == Qt::Key_Y) {
            emit redo();
            return;
        }
    }
    QGraphicsTextItem::keyPressEvent(event);
}

void QGraphicsTextField::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsTextItem::keyReleaseEvent(event);
    qDebug() << "keyReleaseEvent: " << event->key();
}

void drawRoundedFrame(QGraphicsItem *item, QPainter *painter, const QColor &fill, const QColor &border)
{
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(border), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawRoundedRect(item->boundingRect(), 4, 4, Qt::AbsoluteSize);
}

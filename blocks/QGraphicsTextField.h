#pragma once
// The editable text of slots, comments and raw-code items. It is off until its owner starts
// editing, and turns Tab, Shift+Tab, Enter and the undo and redo keys into signals so that
// the owner decides what they mean (the owners keep undo in their own commands).
//
// A canvas holds thousands of fields and a text document with its editor costs tens of
// kilobytes, so a field keeps its text, font and colour itself, and is measured and drawn by
// a text item it shares with the fields of the same text and font, until something needs a
// document of its own: editing, a cursor, the document itself. Read and write a field through
// this class; QGraphicsTextItem's own text functions see an empty item until then.

#include <QColor>
#include <QFont>
#include <QGraphicsTextItem>
#include <QSizeF>

class QPainter;
class QGraphicsTextField;

// The one item a field belongs to, told of the field's events by plain calls. A canvas holds
// thousands of slot fields, and a signal connection costs a connection table on each side;
// the field's signals are still emitted, after the owner has been told.
class TextFieldOwner
{
public:
    virtual void fieldTextChanged() = 0;
    virtual void fieldFocusChanged(QGraphicsTextField *field, bool in) = 0;
    virtual void fieldTabPressed(bool shift) = 0;
    virtual void fieldUndo() = 0;
    virtual void fieldRedo() = 0;

protected:
    ~TextFieldOwner() = default;
};

class QGraphicsTextField : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit QGraphicsTextField(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setEditable(bool on);
    void startEditing(int position);
    int cursorPosition() const;
    void setCursorPosition(int position);
    void selectAll();
    void clearSelection();
    bool hasSelection() const;
    void setBackgroundColor(const QColor &colour) { backgroundColor = colour; changed(); }

    // QGraphicsTextItem's functions, answered without a document while the field has none.
    void setPlainText(const QString &text);
    QString toPlainText() const;
    void setHtml(const QString &html);
    QString toHtml() const;
    void setFont(const QFont &font);
    QFont font() const;
    void setDefaultTextColor(const QColor &colour);
    QColor defaultTextColor() const;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    Qt::TextInteractionFlags textInteractionFlags() const;
    void setTextWidth(qreal width);
    qreal textWidth() const;
    // These give the field its own document.
    QTextDocument *document() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &cursor);
    bool hasOwnDocument() const { return m_own; }
    // Null once the owner goes.
    void setOwner(TextFieldOwner *owner) { m_owner = owner; }
    // A held field is drawn by its host at the field's position and is no item of a scene
    // itself until it is given a parent for editing; its changes repaint the host. Slots hold
    // their fields so, as each item of a canvas costs its parenting, its place in the scene
    // and its entry in the scene's index.
    void setHost(QGraphicsItem *host) { m_host = host; }
    QGraphicsItem *host() const { return m_host; }

    QColor backgroundColor;
    bool multiLine = false;
    QSizeF leastSize = QSizeF(-1, -1);

signals:
    void textChanged();
    void focusEvent(QGraphicsTextField *p_sender, bool p_in);
    void tabKeyPress(bool p_shift);
    void undo();
    void redo();

public slots:
    void OnKeyBoardTextChang(const QString &text);

protected:
    bool sceneEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Without a document the field takes no part in pointer, hover and drop handling, as a
    // field that is off does not.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void changed();
    void announceTextChanged();
    void announceFocus(bool in);
    void announceTab(bool shift);
    void announceUndo();
    void announceRedo();
    // Gives the field its own document, holding what the field held so far.
    void ensureDocument() const;
    // Measures the held text again after a change of text or font.
    void remeasure();

    mutable bool m_own = false;
    TextFieldOwner *m_owner = nullptr;
    QGraphicsItem *m_host = nullptr;
    QString m_text;
    QFont m_font;
    QColor m_colour;
    QSizeF m_size;
};

// Paints a rounded frame (radii 4) over the item's bounding rectangle.
void drawRoundedFrame(QGraphicsItem *item, QPainter *painter, const QColor &fill, const QColor &border);

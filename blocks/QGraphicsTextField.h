#pragma once
// The editable text of slots, comments and raw-code items. It is off until its owner starts
// editing, and turns Tab, Shift+Tab, Enter and the undo and redo keys into signals so that
// the owner decides what they mean (the owners keep undo in their own commands).

#include <QColor>
#include <QGraphicsTextItem>
#include <QSizeF>

class QPainter;

class QGraphicsTextField : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit QGraphicsTextField(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setEditable(bool on);
    void startEditing(int position);
    int cursorPosition() const;
    void setCursorPosition(int position);
    void selectAll();
    void clearSelection();
    bool hasSelection() const;
    void setBackgroundColor(const QColor &colour) { backgroundColor = colour; update(); }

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
};

// Paints a rounded frame (radii 4) over the item's bounding rectangle.
void drawRoundedFrame(QGraphicsItem *item, QPainter *painter, const QColor &fill, const QColor &border);

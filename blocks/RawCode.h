#pragma once
// The body of the raw-code block: a white panel with a head line, the user's C code and a
// closing line. Under a procedure hat, with nothing below, head and closing line make the
// code read as the whole body of that procedure's C function.

#include <QCursor>
#include <QGraphicsObject>
#include <QJsonArray>
#include <QSizeF>

class KVBlockBase;
class QGraphicsRectItem;
class QGraphicsTextField;

class RawCode : public QGraphicsObject
{
    Q_OBJECT
public:
    RawCode(const QString &text, KVBlockBase *block);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    bool isOnResizeGrip() const;
    void beginResize(const QPointF &scenePoint);
    void resizeTo(const QPointF &scenePoint);
    void endResize();
    void setSize(const QSizeF &size);
    QSizeF size() const { return m_size; }
    void setText(const QString &text, int cursorPosition);
    QString text() const;
    void refreshHeader();
    void updateHeader() { refreshHeader(); }
    QJsonArray toJson() const;
    void fromJson(const QJsonArray &array);

    // The C head of a procedure hat followed by " {", as the generated program writes it.
    static QString procedureHead(const KVBlockBase *procDef);

    KVBlockBase *block;
    QGraphicsRectItem *frame;
    QGraphicsTextField *code;
    QGraphicsTextField *header;
    QGraphicsTextField *footer;

signals:
    void textChanged(QString oldValue, int oldPos, QString newValue, int pos);
    void resized(QSizeF oldValue, QSizeF newValue);
    void undo();
    void redo();

public slots:
    void onContentsTextChanged();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void layout();

    QSizeF m_size;
    QSizeF resizeStartSize;
    QPointF resizeStartPoint;
    bool resizeBegun = false;
    QString lastText;
    bool reporting = true;
    int cursorPosition = 0;
};

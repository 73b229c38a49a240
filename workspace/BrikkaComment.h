#pragma once
// A yellow note on the script canvas, free or attached to a block (then a child item of the
// block, drawn to the right of its stack). It collapses to a one-line summary and records
// its text edits on the canvas's undo stack.

#include <QGraphicsObject>
#include <QGraphicsPathItem>
#include <QJsonArray>
#include <QPoint>
#include <QPointer>
#include <QSizeF>
#include <functional>

#include "blocks/KVBlockBase.h"
class QGraphicsLabel;
class QGraphicsLineItem;
class QGraphicsTextField;

class ExpandButton : public QGraphicsPathItem
{
public:
    explicit ExpandButton(QGraphicsItem *parent = nullptr);
    std::function<void()> callback;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

class BrikkaComment : public QGraphicsObject
{
    Q_OBJECT
public:
    BrikkaComment(const QString &text, bool open, int width, int blockIndex, QGraphicsItem *parent = nullptr);
    ~BrikkaComment() override;

    static BrikkaComment *fromJson(const QJsonArray &array);
    static BrikkaComment *fromJsonString(const QString &text);
    static BrikkaComment *find(const QString &id);
    // Every comment that exists, in no particular order.
    static QList<BrikkaComment *> live();
    static BrikkaComment *asComment(QGraphicsItem *item);
    static QPainterPath arrowPath(bool open);

    QJsonArray toJson() const;
    QString toJsonString() const;

    QString id() const { return m_id; }
    void setId(const QString &id);
    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    QString text() const;
    void setText(const QString &text, int cursor);
    void focusText();
    void captureState();
    void updateBlockIndex(const QList<KVBlockBase *> &blocks);
    void attachByIndex(const QList<KVBlockBase *> &blocks);
    // Attaches to block (null: free, no parent item) and re-lays out.
    void attachTo(KVBlockBase *block);
    void updateLink();
    QSizeF size() const { return m_size; }
    QSizeF expandedSize() const { return m_expandedSize; }
    QString summaryText() const;
    QGraphicsTextField *textField() const { return m_field; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QPointer<KVBlockBase> attachedBlock;
    QString savedBlockId;
    bool savedOpen = true;
    QPoint savedPos;
    QString savedText;
    bool recordUndo = true;
    int cursorPos = 0;
    int blockIndex = -1;

public slots:
    void onContentsTextChanged();
    void onContentTextUndo();
    void onContentTextRedo();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void createExpandButton();
    void layoutText();
    void updateSummary();
    void placeBesideBlock();
    void updateLinkLine();
    void resize(const QSizeF &size);

    QString m_id;
    bool m_open = true;
    QSizeF m_size;
    QSizeF m_expandedSize;
    QGraphicsPathItem *m_header = nullptr;
    QGraphicsLabel *m_summary = nullptr;
    QGraphicsTextField *m_field = nullptr;
    ExpandButton *m_expand = nullptr;
    QGraphicsLineItem *m_connector = nullptr;
};

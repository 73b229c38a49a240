#pragma once
// Common base of every block and slot outline: kind, colours, mouth heights and the
// geometry queries through which blocks, slots and the pointer handling ask where things go.

#include <QColor>
#include <QGraphicsItem>
#include <QSize>
#include <QVector2D>

class QPainterPath;

// An item that paints an outline it holds rather than having it as a child item: a canvas
// holds thousands of slots, and each item costs its parenting, its place in the scene and its
// entry in the scene's index. A held outline's changes are the host's.
class OutlineHost
{
public:
    virtual void outlineGeometryChanging() = 0;
    virtual void outlineChanged() = 0;

protected:
    ~OutlineHost() = default;
};

class KVBlockShapeBase : public QGraphicsItem
{
public:
    KVBlockShapeBase(int kind, const QColor &colour);
    ~KVBlockShapeBase() override = default;

    virtual void drawShape(QPainter *painter) = 0;
    virtual void copyFeedbackShapeFrom(QGraphicsItem *source, bool exact, bool asBar, QSize size);
    virtual int nextBlockY() const { return 0; }
    virtual int firstMouthY() const { return 0; }
    virtual int secondMouthY() const { return 0; }
    virtual int shapeWidth() const { return 0; }
    virtual int shapeHeight() const { return 0; }
    virtual bool outlineContains(const QPointF &point) const;
    virtual void setShapeSize(int width, int height);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setKind(int kind) { this->kind = kind; }
    void setColor(const QColor &colour);
    void setBorderColor(const QColor &colour);
    void setFirstMouthHeight(int height);
    void setSecondMouthHeight(int height);
    void refresh() { changed(); }
    // The outline is painted by host and never added to a scene itself.
    void setHost(OutlineHost *host) { m_host = host; }
    OutlineHost *host() const { return m_host; }
    bool hasFirstMouth() const { return kind >= 9; }
    bool hasSecondMouth() const { return kind == 11; }

    // Names under which the vertical-block code also knows these queries.
    int nextBlockOffset() const { return nextBlockY(); }
    int firstMouthTop() const { return firstMouthY(); }
    int secondMouthTop() const { return secondMouthY(); }
    int topHeight() const { return shapeHeight(); }
    bool hasMouth() const { return hasFirstMouth(); }
    void redraw() { refresh(); }
    void setWidthAndTopHeight(int width, int height) { setShapeSize(width, height); }

    QColor borderColor;
    QColor color;
    int kind = 0;
    QColor fillColor;
    int firstMouthHeight = 24;
    int secondMouthHeight = 24;

protected:
    // prepareGeometryChange and update, of the host where there is one.
    void geometryChanging();
    void changed();
    // Notices of a change made are not answered with a copy of their value.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    OutlineHost *m_host = nullptr;
};

// Appends a quadratic curve from the path's current point (x1, y1) to (x2, y2) whose control
// point is the chord's midpoint moved by factor times the chord turned a quarter turn.
void blockShapeCurve(QPainterPath &path, float x1, float y1, float x2, float y2, float factor);
// origin moved by distance along the normalised direction.
QPointF pointAlong(const QVector2D &direction, const QPointF &origin, int distance);

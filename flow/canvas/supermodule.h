#pragma once
// The base of every flowchart step: its picture and name, its links into a chain, its attach
// points, the chain layout and connectors, snapping, and the common part of its element.

#include "flow/canvas/connectorItem.h"

#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>

class QDialog;

namespace flow {

class collisionItem;
struct ModuleTypeEntry;

class supermodule : public QGraphicsItem
{
public:
    static constexpr int kRoleKey = 256;

    explicit supermodule(const ModuleTypeEntry &entry);
    supermodule(int typeId, const QString &iconPath, const QString &picturePath,
                const QString &name);
    supermodule(const supermodule &other);
    ~supermodule() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    virtual void updateConnector();
    virtual QString getCCode() = 0;
    virtual QString getPythonCode() = 0;
    virtual void openDialog() = 0;
    virtual QRect uniteSceneRect(int *left, int *top, int *right, int *bottom);
    virtual void initCollisionPoints();
    virtual void layoutNext();
    virtual void relayoutChain();
    virtual void onRemove() {}
    virtual void loadElement(const QDomElement &element) = 0;
    virtual void saveElement(QDomNode &parent, QDomDocument &doc) = 0;
    virtual supermodule *clone() = 0;
    virtual QDomElement toElement() = 0;

    // Walks over the step, its next steps and both child chains.
    void setChainVisible(bool visible);
    void setChainSelectionShown(bool shown);
    void setTreeDimmed(bool dimmed);
    void updateTreeOpacity();
    bool isInSubProgram() const;
    supermodule *chainHead() const;
    // Deletes a step with everything below it; onRemove runs on each step first.
    static void deleteChain(supermodule *step);

    // Attach points and snapping.
    void addBranchPoints();
    void addBodyPoint();
    bool chainHasNewLine() const;
    // Of the attach points the step touches, takes the one nearest to the middle of its top
    // edge, where it hangs from the point (the fixed order of the points' kinds decides between
    // points equally near, the topmost between those of one kind), and joins it when it is
    // free. Touching none, the step leaves its chain. True when it touches one.
    bool snapToNeighbour(supermodule **target, int *kind);

    // Layout forms.
    QRect ownRect() const;
    QRect branchSceneRect(int *left, int *top, int *right, int *bottom);
    QRect bodySceneRect(int *left, int *top, int *right, int *bottom);
    QRect localExtentRect();
    QRect columnRect();
    QRect lastColumnRect();
    void layoutBranches();
    void layoutBody();
    // Whether the step's next is a New Line that laying this step's next out again would move.
    bool newLineWouldMove();
    // layoutNext for a step being dragged: a column of this chain that starts right of scene x
    // `right`, where it stands and where it would go, is left where it stands with all that
    // follows it. The New Line whose column was left out, null when nothing was: the chain is
    // then to be laid out whole.
    supermodule *layoutNextWithin(qreal right);
    // Lays the chain out again after a change at this step and draws its connectors and
    // dimming again.
    void relayoutAndRefresh();
    // Lays the chain this step belongs to out whole from its head, as a change in its first
    // column and past every New Line would, and draws it: a chart read from a file then stands
    // as the program lays it out, whatever places the file gave its steps.
    void relayoutWhole();
    // The same after changes at two steps (a step taken from one place and put at another;
    // either may be null), with one layout where both are in one tree.
    static void relayoutChanged(supermodule *first, supermodule *second);
    // A chain whose head was laid out whole, and none of whose steps was placed since but by
    // the layout or by an edit that lays out again what it moved, stands as its layout puts it:
    // after a change it is laid out again from the change's column on, not from its head.
    // Anything else that may have put a step off its layout (a step made, a step placed or
    // taken away by other means) ends that for every chain.
    static void forgetLaidOutChains();
    // An edit that lays its chains out again, after what it does, from the column of each step
    // it moved or linked (a command that places a step, one mouse move of a drag that the
    // release lays out): the moves made while it lasts leave the chains known as laid out.
    class LaidOutAgainAfter
    {
    public:
        LaidOutAgainAfter();
        ~LaidOutAgainAfter();
        LaidOutAgainAfter(const LaidOutAgainAfter &) = delete;
        LaidOutAgainAfter &operator=(const LaidOutAgainAfter &) = delete;
    };
    // Whether the chain this step heads stands as its layout puts it (forgetLaidOutChains).
    bool chainLaidOut() const;
    void markChainLaidOut();
    // The chain this step belongs to is no longer known to stand laid out.
    void forgetChainLaidOut();
    // Draws again the connectors a move of this step (and what follows it) can have changed;
    // those from `standing` on, which stands where it stood with all that follows it, stay.
    void refreshChainConnectors(supermodule *standing = nullptr);
    void updateBranchConnectors();
    void updateBodyConnector();

    // Element forms shared by the step classes.
    QDomElement saveCommon(QDomNode &parent, QDomDocument &doc);
    void loadCommon(const QDomElement &element);
    void saveBranches(QDomNode &parent, QDomDocument &doc, QDomElement &element);
    void saveBody(QDomNode &parent, QDomDocument &doc, QDomElement &element);
    void loadBranches(const QDomElement &element);
    void loadBody(const QDomElement &element);
    // A position attribute: an integer, else a real truncated; held within kPositionLimit.
    static int readPosition(const QString &text);

    void handleRelease(const QPointF &scenePos);

    connectorItem connector;
    collisionItem *leftPoint = nullptr;
    collisionItem *rightPoint = nullptr;
    QPointF lastReleasePos{-1, -1};
    QDialog *dialog = nullptr;
    QGraphicsPixmapItem selectionImage;
    supermodule *m_pParent = nullptr;
    supermodule *m_pNext = nullptr;
    supermodule *m_pLeft = nullptr;
    supermodule *m_pRight = nullptr;
    collisionItem *nextPoint = nullptr;
    QString iconPath;
    QString picturePath;
    int typeId = 0;
    QString name;
    bool moving = false;
    int moduleKey = 0;
    int ownid = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }
    const QPixmap &picture() const { return m_picture; }

private:
    void commonSetUp();
    void rebuildChildChain(const QDomElement &element, supermodule **link);
    QPainterPath columnChangePath(qreal fromY, supermodule *next);
    void placeAfterBlock(int blockBottom);
    // Where a New Line that follows this step is put.
    QPointF newLinePlace();
    // Whether the column the New Line after this step heads, put at `at`, is left out of the
    // layout of a drag.
    bool columnLeftOut(const QPointF &at);

    QPixmap m_picture;
    // The name as last shaped for painting, and its width.
    QStaticText m_nameText;
    int m_nameWidth = -1;
    // The count of forgetLaidOutChains when this step's chain was last laid out whole.
    quint64 m_laidOutAt = 0;
};

// The part of the scene the canvas always scrolls over, however small the chart: a chart
// reaching further widens it.
constexpr int kSceneExtent = 10000;
// How far from the origin a position read from a file may lie. The largest chart a file may
// hold reaches about a tenth as far (ten thousand steps in one column, or in a row of columns);
// an edited file is kept to it before its numbers reach the layout's integer arithmetic.
constexpr int kPositionLimit = 10000000;

} // namespace flow

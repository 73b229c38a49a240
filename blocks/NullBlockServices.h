/*
 * Answers each query of the block services with a neutral value, such as false, null, zero or an
 * empty object, and lets each command pass without effect. No class here holds state, so calls may
 * come in any order and leave nothing behind. Callers still have to expect the neutral values:
 * isInScriptsPane, for one, asks the canvas for its view and answers false when that is null.
 */
#pragma once
// Implementations that answer "nothing there": for blocks used on their own (unit tests of
// blocks, tools that only build blocks). The program installs the real ones at start-up; a
// canvas going away puts back the null canvas, since blocks may outlive it.

#include "blocks/BlockArgTables.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockCatalogueMaps.h"
#include "blocks/BlockClipboardStore.h"
#include "blocks/BlockEdits.h"
#include "blocks/BlockLedTables.h"
#include "blocks/BlockNotices.h"
#include "blocks/BlockWorkspace.h"

#include <QColor>

class NullBlockArgTables : public BlockArgTables
{
public:
    bool hasHints(const QString &) override { return false; }
    QString hint(const QString &, int) override { return QString(); }
    SlotValidator *validator(const QString &, int) override { return nullptr; }
    // The list is left as it is, so a caller must go by the return value and not by what the list
    // holds.
    bool menuOptions(const QString &, QStringList *) override { return false; }
};

class NullBlockCatalogueMaps : public BlockCatalogueMaps
{
public:
    QString iconPath(const QString &) override { return QString(); }
    // An invalid colour rather than black: isValid() tells the two apart, while red, green and
    // blue read 0 in both.
    QColor colorByName(const QString &) override { return QColor(); }
};

class NullBlockLedTables : public BlockLedTables
{
public:
    QString symbolPicture(const QString &) override { return QString(); }
    QStringList emotionLastFrame(const QString &) override { return QStringList(); }
};

class NullBlockCanvas : public BlockCanvas
{
public:
    QGraphicsView *view() override { return nullptr; }
    void addToCanvas(QGraphicsItem *) override {}
    void showToolTip(const QPoint &, const QString &) override {}
    void requestCodeUpdate() override {}
    // MenuItem calls this before it passes a choice on, so a menu also works with no real canvas
    // behind it.
    void markEventHandled() override {}
    bool isAttachedComment(QGraphicsItem *, KVBlockBase *) override { return false; }
    void updateCommentLink(QGraphicsItem *) override {}
    QObject *makeZoomAnimation(KVBlockBase *) override { return nullptr; }
    // Neither this nor the stop looks at its pointer, so the null from makeZoomAnimation can be
    // handed to both.
    void startZoomAnimation(QObject *) override {}
    void stopZoomAnimation(QObject *) override {}
};

class NullBlockEdits : public BlockEdits
{
public:
    void recordArgTextEdit(const QString &, int, const QString &, int, const QString &, int) override {}
    void recordCodeEdit(const QString &, const QString &, int, const QString &, int) override {}
    void recordCodeResize(const QString &, const QSizeF &, const QSizeF &) override {}
    // The record and push calls drop what they are given, so there is no step to go back to.
    void undo() override {}
    void redo() override {}
    void pushArgEdit(const QString &, int, const QString &, const QString &) override {}
    void pushMediaEdit(const QString &, const QString &, const QString &, const QString &, const QString &,
                       const QString &, int) override
    {
    }
    void deleteStack(KVBlockBase *) override {}
    void createComment(KVBlockBase *, const QPointF &) override {}
    QJsonObject projectOfStack(KVBlockBase *) override { return QJsonObject(); }
    int pasteProject(const QJsonObject &) override { return 0; }
};

class NullBlockWorkspace : public BlockWorkspace
{
public:
    QStringList variableNames() override { return QStringList(); }
    bool isSubtaskHat(KVBlockBase *) override { return false; }
    void editProcedure(KVBlockBase *) override {}
    void deleteVariable(KVBlockBase *) override {}
    void renameVariable(KVBlockBase *) override {}
    void focusNext(QGraphicsItem *) override {}
    void focusPrev(QGraphicsItem *) override {}
};

class NullBlockNotices : public BlockNotices
{
public:
    void notify(const QString &) override {}
};

// The canvas state after a canvas has gone: blocks that outlive it find no canvas.
BlockCanvas *noBlockCanvas();
BlockEdits *noBlockEdits();

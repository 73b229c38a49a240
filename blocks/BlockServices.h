#pragma once
// What the block model needs from its neighbours (argument tables, catalogue maps, script
// canvas, undo stack, focus traversal, menus, LED tables). The neighbours fill these hooks at
// start-up; an unset hook means "nothing there", so blocks also work on their own (palettes
// being built, tests, copies made for running).

#include <QColor>
#include <QJsonObject>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QGraphicsItem;
class QGraphicsView;
class QObject;
class QWidget;
class KVBlockBase;
class BlockArgBase;

// The checks of one argument of one opcode. The argument tables own these objects; a slot
// only points at its one.
class SlotValidator
{
public:
    virtual ~SlotValidator() = default;
    // The text check; on failure message() tells why.
    virtual bool validate(const QString &text, KVBlockBase *block) = 0;
    // The check of a reporter block dropped into the slot.
    virtual bool validateBlock(KVBlockBase *dropped) = 0;
    virtual QString message() const = 0;
};

struct BlockServices {
    // Argument tables --------------------------------------------------------------------
    // Whether the hint table has an entry for the opcode.
    std::function<bool(const QString &opcode)> hasHints;
    // The hint of (opcode, index); empty when there is none.
    std::function<QString(const QString &opcode, int index)> hint;
    // The validators of (opcode, index), or null.
    std::function<SlotValidator *(const QString &opcode, int index)> validator;
    // The options of a drop-down menu; false when the menu table has no such menu.
    std::function<bool(const QString &menuName, QStringList *options)> menuOptions;
    // The companion-argument index of a media menu (sound and image types); 0 for none.
    std::function<int(const QString &menuName)> mediaMenuKind;

    // Catalogue maps ---------------------------------------------------------------------
    // The resource path of a spec icon; the map adds an empty entry for an unknown name.
    std::function<QString(const QString &iconName)> iconPath;
    // The colour of a colour name of the "led_color" menu; invalid when unknown.
    std::function<QColor(const QString &name)> colorByName;

    // LED tables -------------------------------------------------------------------------
    // The picture text of the LED symbol named name; empty when unknown.
    std::function<QString(const QString &name)> ledSymbolPicture;
    // The picture texts of the last frame of an emoticon; empty when unknown.
    std::function<QStringList(const QString &key)> ledEmotionLastFrame;

    // Variables --------------------------------------------------------------------------
    std::function<QStringList()> variableNames;

    // Script canvas ----------------------------------------------------------------------
    // The current script canvas view, or null.
    std::function<QGraphicsView *()> canvasView;
    // Makes the item a top-level item of the canvas (a child of its root item).
    std::function<void(QGraphicsItem *item)> addToCanvas;
    std::function<void(const QPoint &viewPoint, const QString &text)> showToolTip;
    std::function<void()> requestCodeUpdate;
    std::function<void(const QPointF &pos, KVBlockBase *block, BlockArgBase *arg,
                       const QString &menuName, QWidget *view)>
        showMenu;
    // Moves editing to the next or previous editable argument after the slot's item.
    std::function<void(QGraphicsItem *slotItem)> focusNext;
    std::function<void(QGraphicsItem *slotItem)> focusPrev;
    // Comments: whether an item is a comment attached to the block; re-lays out one.
    std::function<bool(QGraphicsItem *item, KVBlockBase *block)> isAttachedComment;
    std::function<void(QGraphicsItem *comment)> updateCommentLink;
    // Zoom animation of a block (made once per block, a child object of it).
    std::function<QObject *(KVBlockBase *block)> makeZoomAnimation;
    std::function<void(QObject *animation)> startZoomAnimation;
    std::function<void(QObject *animation)> stopZoomAnimation;

    // Undo steps (the canvas pushes its commands) ----------------------------------------
    std::function<void(const QString &blockId, int argIndex, const QString &newText, int newPos,
                       const QString &oldText, int oldPos)>
        recordArgTextEdit;
    std::function<void(const QString &blockId, const QString &oldText, int oldPos,
                       const QString &newText, int newPos)>
        recordCodeEdit;
    std::function<void(const QString &blockId, const QSizeF &oldSize, const QSizeF &newSize)>
        recordCodeResize;
    std::function<void()> undo;
    std::function<void()> redo;
    // Removes the block, everything below it and the comments of its tree as one undo step
    // (the same group as a drop on the palette).
    std::function<void(KVBlockBase *block)> deleteStack;
    // Pushes the step that sets argument argIndex of the block to newValue.
    std::function<void(const QString &blockId, int argIndex, const QString &newValue, const QString &oldValue)>
        pushArgEdit;
    // Pushes the step that sets a media-type slot and switches its companion slot to the menu
    // of the new type and its first entry.
    std::function<void(const QString &blockId, const QString &oldValue, const QString &oldCompanion,
                       const QString &companionMenu, const QString &newValue, const QString &newCompanion,
                       int argIndex)>
        pushMediaEdit;

    // Block menus ------------------------------------------------------------------------
    // The current pointer gesture has been consumed by a menu row or popup cell.
    std::function<void()> markEventHandled;
    // Whether a view is a script canvas.
    std::function<bool(QGraphicsView *view)> isScriptsView;
    std::function<bool(KVBlockBase *block)> isSubtaskHat;
    // Makes a comment (attached to block, or free for null) at the scene point and records it.
    std::function<void(KVBlockBase *block, const QPointF &scenePos)> createComment;
    // Opens the procedure editor for a definition or call block.
    std::function<void(KVBlockBase *block)> editProcedure;
    // The delete and rename rows of a palette variable block.
    std::function<void(KVBlockBase *variableBlock)> deleteVariable;
    std::function<void(KVBlockBase *variableBlock)> renameVariable;
    std::function<void(const QString &text)> notify;

    // Block clipboard --------------------------------------------------------------------
    // The project object holding the block's stack as its only script, with its comments.
    std::function<QJsonObject(KVBlockBase *block)> projectOfStack;
    // Reads a pasted project object with fresh ids and puts its content on the canvas as one
    // undo step. Returns the project reader's code: 0 read, 1 or 2 version or edition
    // refused, 3 controller type not supported.
    std::function<int(const QJsonObject &project)> pasteProject;
    // The clipboard (the system clipboard when unset).
    std::function<void(const QString &mimeType, const QString &text)> clipboardSetData;
    std::function<QString(const QString &mimeType)> clipboardData;
    std::function<bool(const QString &mimeType)> clipboardHasData;
};

// The process-wide hooks (a function-local static, so usable during static initialisation).
BlockServices &blockServices();

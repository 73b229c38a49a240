/*
 * Turns a menu request into a popup and the chosen row into an edit. A request becomes a small
 * object owned by the view, holding the block, the slot, the scene point and the cursor position.
 * The menu name, given or derived from the block's opcode, selects the rows and the handler that
 * runs once a row is picked. Since that happens after the building call has returned, handlers
 * read the stored fields, whose pointers are guarded and may have become null. Changes to blocks
 * are passed to BlockEdits or BlockWorkspace, while copying and pasting go through the clipboard
 * as an encoded project.
 */
#include "blocks/BlockMenus.h"

#include "blocks/BlockArgBase.h"
#include "blocks/BlockClipboard.h"
#include "blocks/BlockArgTables.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockEdits.h"
#include "blocks/BlockNotices.h"
#include "blocks/BlockWorkspace.h"
#include "app/core/Constants.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/Menu.h"
#include "app/core/OpcodeMap.h"
#include "app/core/TRText.h"

#include <QCursor>
#include <QGraphicsView>
#include <QHash>
#include <QJsonObject>
#include <QTimer>

namespace {

const QString kOpProcDeclarationName = QStringLiteral("proc_declaration");

// Ties a menu name to the argument index of the slot whose value must change with it: picking from
// "images_type" also resets argument 2, picking from "buzzer" argument 1.
struct MediaMenu {
    const char *name;
    int companion;
};
const MediaMenu kMediaMenus[] = {
    {"soundType", 1}, {"soundType_k7", 1}, {"soundType_pro", 1}, {"images_type", 2}, {"buzzer", 1},
};
const char *const kOperatorOpcodes[] = {"+", "-", "*", "/", "<", "=", ">"};
const char *const kBooleanSensorRows[] = {"button pressed", "A connected", "B connected", "C connected",
                                          "D connected"};
// Only the constructor colour of a menu; placeMenu sets the block's colour over it before the
// popup.
const QColor kMenuGrey(160, 160, 160);
const QColor kNoBlockColor(100, 200, 255);

bool isMainHat(const QString &opcode)
{
    static const QStringList main{OpcodeMap::nameOf(0), OpcodeMap::nameOf(2306)};
    return main.contains(opcode);
}

QString rowText(const QString &key)
{
    // A key without a translation is shown as it is, so a row never has an empty label unless its
    // key is empty.
    const QString t = TRText::instance()->text(key);
    return t.isEmpty() ? key : t;
}

QStringList menuTable(const QString &name, bool *found = nullptr)
{
    QStringList options;
    // The result tells a known table with no rows from an unknown name, which the returned list
    // alone cannot do.
    const bool ok = BlockArgTables::get().menuOptions(name, &options);
    if (found)
        *found = ok;
    return options;
}

// A declaration, or a parameter reporter inside one, stands for its procedure hat.
KVBlockBase *menuSubject(KVBlockBase *b)
{
    if (!b)
        return b;
    if (b->opcode == kOpProcDeclarationName)
        return b->parentBlock() ? b->parentBlock() : b;
    // A parameter reporter moves up two levels, to the declaration and then to its hat. One used
    // in any other block stays its own subject, as does one whose declaration has no parent.
    KVBlockBase *p = b->parentBlock();
    if (b->opcode == kOpGetParam && p && p->opcode == kOpProcDeclarationName)
        return p->parentBlock() ? p->parentBlock() : b;
    return b;
}

QColor blockColor(KVBlockBase *b) { return b && b->outline ? b->outline->color : kNoBlockColor; }

} // namespace

BlockMenus::BlockMenus(QWidget *v) : QObject(v), view(v) {}

void BlockMenus::showMenu(const QPointF &position, KVBlockBase *block, BlockArgBase *arg, const QString &menuName,
                          QWidget *view)
{
    buildMenu(position, block, arg, menuName, view);
}

BlockMenus *BlockMenus::buildMenu(const QPointF &position, KVBlockBase *block, BlockArgBase *arg,
                                  const QString &menuName, QWidget *view)
{
    // The request object lives as a child of the canvas; without one nothing could show it.
    if (!qobject_cast<QGraphicsView *>(view))
        return nullptr;
    QString name = menuName;
    if (name.isEmpty()) {
        // Without a given name the opcode decides. The listed operators open nothing, a few
        // opcodes map to shared menus, and any other opcode is tried as a menu name itself. A null
        // block leaves the name empty and ends in null.
        const QString op = block ? block->opcode : QString();
        for (const char *o : kOperatorOpcodes)
            if (op == QLatin1String(o))
                return nullptr;
        if (op == kOpContentsOfList)
            name = QStringLiteral("list");
        else if (op == kOpReadVariable)
            name = QStringLiteral("var");
        else if (op == kOpProcDef || op == kOpCall)
            name = QStringLiteral("procMenu");
        else
            name = op;
        if (name.isEmpty())
            return nullptr;
    }
    auto *m = new BlockMenus(view);
    // Taken now because the mouse will have moved by the time a row is picked; the comment handler
    // places its comment from this point.
    const QPoint cursor = QCursor::pos();
    m->cursorX = cursor.x();
    m->cursorY = cursor.y();
    m->block = block;
    m->slot = arg;
    m->scenePoint = position;
    // No menu refers to the object when open fails, so it can be deleted at once.
    if (!m->open(name)) {
        delete m;
        return nullptr;
    }
    return m;
}

bool BlockMenus::open(const QString &name)
{
    if (name == QLatin1String("booleanSensor")) {
        QStringList keys;
        for (const char *k : kBooleanSensorRows)
            keys << QString::fromLatin1(k);
        showListMenu(name, keys);
        return true;
    }
    if (name == QLatin1String("copypaste")) {
        // copyPasteKeys may replace the block by its procedure hat. The result is stored back so
        // that the handler acts on the same block the rows were chosen for.
        KVBlockBase *b = block;
        const QStringList keys = copyPasteKeys(&b);
        block = b;
        showCustomMenu(name, keys, &BlockMenus::onBlockMenu);
        return true;
    }
    if (mediaMenuType(name)) {
        showCustomMenu(name, menuTable(name), &BlockMenus::onMediaMenu);
        return true;
    }
    if (name == QLatin1String("var")) {
        showListMenu(name, BlockWorkspace::get().variableNames());
        return true;
    }
    if (name == QLatin1String("variable_operate")) {
        showCustomMenu(QStringLiteral("deleteVariable"), {QStringLiteral("k_delete"), QStringLiteral("k_rename")},
                       &BlockMenus::onVariableMenu);
        return true;
    }
    // From here on a name may also have a table, so the procedure menu does not return early and
    // the flag keeps its success when the lookup finds nothing.
    bool opened = false;
    if (name == QLatin1String("procMenu")) {
        showCustomMenu(name, {QStringLiteral("k_edit")}, &BlockMenus::onProcedureMenu);
        opened = true;
    }
    bool found = false;
    const QStringList options = menuTable(name, &found);
    if (found) {
        showListMenu(name, options);
        opened = true;
    }
    return opened;
}

const int *BlockMenus::mediaMenuType(const QString &menuName)
{
    // The returned pointer refers to the static table and stays valid for the whole run.
    for (const MediaMenu &m : kMediaMenus)
        if (menuName == QLatin1String(m.name))
            return &m.companion;
    return nullptr;
}

QStringList BlockMenus::copyPasteKeys(KVBlockBase **blockRef)
{
    KVBlockBase *b = menuSubject(blockRef ? *blockRef : nullptr);
    if (blockRef)
        *blockRef = b;
    // The hat kinds restrict the rows. With an empty clipboard a main hat offers only
    // k_add_comment, a procedure hat k_edit, k_delete and k_add_comment, and an ordinary block
    // k_copy_paste, k_copy, k_delete and k_add_comment.
    const bool main = b && isMainHat(b->opcode);
    const bool procDef = b && b->opcode == kOpProcDef;
    const bool subtask = b && BlockWorkspace::get().isSubtaskHat(b);
    QStringList keys;
    if (b && !procDef && !subtask && !main)
        keys << QStringLiteral("k_copy_paste") << QStringLiteral("k_copy");
    if (procDef)
        keys << QStringLiteral("k_edit");
    if (BlockClipboard::hasData())
        keys << QStringLiteral("k_paste");
    if (b && !main)
        keys << QStringLiteral("k_delete");
    keys << QStringLiteral("k_add_comment");
    return keys;
}

Menu *BlockMenus::makeMenu(const QString &name, const QStringList &keys, void (BlockMenus::*handler)(const QString &))
{
    // The menu can outlive this object, so the callback holds a guarded pointer and does nothing
    // once the object is gone.
    QPointer<BlockMenus> self(this);
    auto *menu = new Menu(
        [self, handler](const QString &value) {
            if (self)
                (self.data()->*handler)(value);
        },
        name, kMenuGrey, 28);
    // The label is translated but the value stays the key, which is what the handlers compare
    // against.
    for (const QString &key : keys)
        menu->addItem(rowText(key), key, true, false);
    return menu;
}

void BlockMenus::showListMenu(const QString &name, const QStringList &keys)
{
    placeMenu(makeMenu(name, keys, &BlockMenus::onArgMenu), QPointF(0, 0));
}

void BlockMenus::showCustomMenu(const QString &name, const QStringList &keys,
                                void (BlockMenus::*handler)(const QString &))
{
    placeMenu(makeMenu(name, keys, handler), scenePoint);
}

void BlockMenus::placeMenu(Menu *menu, const QPointF &point)
{
    menu->setColor(blockColor(block));
    menu->rowHeight = 22;
    auto *v = qobject_cast<QGraphicsView *>(view.data());
    // A slot overrides the given point: the menu hangs from the slot's lower edge, 9 units left of
    // its origin, so a slot at x 100 opens it at 91.
    if (slot) {
        const QPointF p = slot->scenePos();
        const QRectF r = slot->sceneBoundingRect();
        menu->closeCallback = [] {};
        menu->popup(v, int(p.x() - 9), int(r.bottom()));
    } else {
        menu->popup(v, int(point.x()), int(point.y()));
    }
}

int BlockMenus::slotIndex() const
{
    // Also -1 when the slot is no longer among the block's arguments; callers must check before
    // using the index.
    if (!block || !slot)
        return -1;
    return block->args().indexOf(slot.data());
}

void BlockMenus::onBlockMenu(const QString &value)
{
    if (value == QLatin1String("k_copy")) {
        copyBlock(block);
    } else if (value == QLatin1String("k_copy_paste")) {
        // The copy must come first, since the paste reads back what it put on the clipboard.
        // Earlier clipboard content is replaced.
        copyBlock(block);
        pasteBlocks();
    } else if (value == QLatin1String("k_paste")) {
        pasteBlocks();
    } else if (value == QLatin1String("k_delete")) {
        // One undoable step, like a drop on the palette; the canvas owns the removal.
        if (block)
            BlockEdits::get().deleteStack(block);
    } else if (value == QLatin1String("k_add_comment")) {
        // Reporters, shapes "r" and "b", pass the comment to the first enclosing block of another
        // shape. A loose reporter runs out of parents, so null is handed on and the comment has no
        // block.
        KVBlockBase *b = block;
        while (b && (b->shape == QLatin1String("r") || b->shape == QLatin1String("b")))
            b = b->parentBlock();
        b = menuSubject(b);
        QPointF p = scenePoint;
        if (auto *v = qobject_cast<QGraphicsView *>(view.data()))
            p = v->mapToScene(v->viewport()->mapFromGlobal(QPoint(cursorX, cursorY)));
        BlockEdits::get().createComment(b, p);
    } else if (value == QLatin1String("k_edit")) {
        onProcedureMenu(value);
    }
}

void BlockMenus::onProcedureMenu(const QString &)
{
    // The timer captures the block alone, not this object, so the editor still opens if the
    // request object has gone, and is skipped if the block was deleted in the meantime.
    QPointer<KVBlockBase> b = block;
    // After the menu has gone: the editor is modal.
    QTimer::singleShot(50, [b] {
        if (b)
            BlockWorkspace::get().editProcedure(b);
    });
}

void BlockMenus::onArgMenu(const QString &value)
{
    const int i = slotIndex();
    // The slot's present value goes along as the old value, next to the new one.
    if (i >= 0)
        BlockEdits::get().pushArgEdit(block->id, i, value, slot->value.toString());
    BlockCanvas::get().requestCodeUpdate();
}

void BlockMenus::onMediaMenu(const QString &value)
{
    const int i = slotIndex();
    const int *companionIndex = slot ? mediaMenuType(slot->menuName) : nullptr;
    if (i < 0 || !companionIndex)
        return;
    // The old companion value and menu name are collected before the edit is pushed, so that the
    // edit has both states.
    BlockArgBase *companion = block->argAt(*companionIndex);
    // The catalogue always gives a companion slot; a block without one takes the choice alone.
    const QString companionOld = companion ? companion->value.toString() : QString();
    const QString companionMenu = companion ? companion->menuName : QString();
    bool found = false;
    // The chosen value is itself the name of a table, and its first row becomes the companion's
    // new value. An unknown or empty table gives an empty text.
    const QStringList options = menuTable(value, &found);
    const QString companionNew = found && !options.isEmpty() ? options.first() : QString();
    BlockEdits::get().pushMediaEdit(block->id, slot->value.toString(), companionOld, companionMenu, value,
                                    companionNew, i);
}

void BlockMenus::onVariableMenu(const QString &value)
{
    if (!block)
        return;
    if (value == QLatin1String("k_delete"))
        BlockWorkspace::get().deleteVariable(block);
    else if (value == QLatin1String("k_rename"))
        BlockWorkspace::get().renameVariable(block);
}

void BlockMenus::copyBlock(KVBlockBase *block)
{
    if (!block)
        return;
    BlockClipboard::setText(BlockClipboard::encode(BlockEdits::get().projectOfStack(block)));
}

void BlockMenus::pasteBlocks()
{
    const QByteArray bytes = BlockClipboard::bytes();
    // An empty clipboard is passed over silently; a notice appears only when there is data that
    // cannot be used.
    if (bytes.isEmpty())
        return;
    auto say = [](const char *text) { BlockNotices::get().notify(BlockMenus::tr(text)); };
    QJsonDocument doc;
    if (!BlockClipboard::decode(bytes, &doc)) {
        say(QT_TR_NOOP("拷贝模块失败"));
        return;
    }
    // 0 means success and shows nothing. Codes 1 and 2 share one message, 3 has its own, and any
    // other value, such as -1, gets the general failure text.
    const int result = BlockEdits::get().pasteProject(doc.object());
    if (result == 1 || result == 2)
        say(QT_TR_NOOP("拷贝模块失败,版本不兼容"));
    else if (result == 3)
        say(QT_TR_NOOP("拷贝模块失败,设备不支持"));
    else if (result != 0)
        say(QT_TR_NOOP("拷贝模块失败"));
}

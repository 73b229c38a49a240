#pragma once
// Which in-scene menu a request opens and what each choice does: the context menu of a block
// or of the empty canvas, slot drop-downs, variable, procedure and media-type menus. Every
// change goes through the canvas's undo steps (BlockEdits).

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class BlockArgBase;
class KVBlockBase;
class Menu;
class QWidget;

class BlockMenus : public QObject
{
    Q_OBJECT
public:
    static void showMenu(const QPointF &position, KVBlockBase *block, BlockArgBase *arg, const QString &menuName,
                         QWidget *view);
    // Makes the request's object (a child of the view) and opens its menu; returns the object,
    // or null when no menu opens.
    static BlockMenus *buildMenu(const QPointF &position, KVBlockBase *block, BlockArgBase *arg,
                                 const QString &menuName, QWidget *view);

    // The companion-slot index of a media-type menu, or null.
    static const int *mediaMenuType(const QString &menuName);
    // The rows of the context menu of block (null: the empty canvas), after the block was
    // moved to the one the menu is about.
    static QStringList copyPasteKeys(KVBlockBase **block);

    static void copyBlock(KVBlockBase *block);
    static void pasteBlocks();

    void onBlockMenu(const QString &value);
    void onArgMenu(const QString &value);
    void onMediaMenu(const QString &value);
    void onVariableMenu(const QString &value);
    void onProcedureMenu(const QString &value);

    int cursorX = 0;
    int cursorY = 0;
    QPointer<KVBlockBase> block;
    QPointer<BlockArgBase> slot;
    QPointer<QWidget> view;
    QPointF scenePoint;

private:
    BlockMenus(QWidget *view);
    bool open(const QString &menuName);
    Menu *makeMenu(const QString &name, const QStringList &keys, void (BlockMenus::*handler)(const QString &));
    void showListMenu(const QString &name, const QStringList &keys);
    void showCustomMenu(const QString &name, const QStringList &keys, void (BlockMenus::*handler)(const QString &));
    void placeMenu(Menu *menu, const QPointF &point);
    int slotIndex() const;
};

/*
 * Gives block tests three things: blocks built from string rows, ways to look at what a scene
 * draws or repaints, and scripted answers for the services that blocks call. The services work
 * through shared state: fakeServices() holds one process-wide set of functions, and FakeBlockHost
 * looks up the matching function each time a block calls an interface. resetBlockServices() must
 * run before blocks use those interfaces, because it installs the host; it also empties the set. A
 * test therefore resets first, then assigns the functions it cares about, then builds and drives
 * its blocks.
 */
#pragma once
// Small helpers shared by the block tests: blocks made from hand-written catalogue rows
// [spec, shape, category, opcode, defaults...] and a scene to put them in.

#include "blocks/NullBlockServices.h"
#include "blocks/SlotValidator.h"
#include "blocks/KVBlock.h"

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>
#include <functional>

// One fixed opaque colour for every block made by blockFromRow, so pictures don't depend on
// catalogue colours.
inline QColor testColor() { return QColor(0x4C, 0x97, 0xFF); }

// The scene's area drawn antialiased, scaled by scale, over background.
inline QImage sceneImage(QGraphicsScene &scene, const QRectF &area, const QColor &background, int scale = 1)
{
    // The size is rounded to whole pixels before scaling: an area of 10.4 by 20.6 at scale 2 gives
    // 20 by 42 pixels, not 21 by 41.
    QImage image(area.size().toSize() * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be filled before painting; otherwise
    // places the scene leaves bare would differ from run to run.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // QGraphicsScene::render keeps the aspect ratio by default, so when rounding has changed the
    // proportions a thin strip of background may remain at one edge.
    scene.render(&painter, QRectF(QPointF(0, 0), image.size()), area);
    return image;
}

// All that a spy on QGraphicsScene::changed saw changed.
inline QRectF changedRegion(const QSignalSpy &spy)
{
    // A null rectangle adds nothing to a union, so the result stays null when the spy caught no
    // signal. The scene emits changed only once control is back in the event loop, so events must
    // be processed before calling this.
    QRectF region;
    for (const QList<QVariant> &signal : spy)
        for (const QRectF &r : signal.at(0).value<QList<QRectF>>())
            region |= r;
    // This is the bounding rectangle, gaps included: changes at x 0 to 10 and x 30 to 40 give one
    // region from 0 to 40. A test can't conclude from it that everything inside was repainted.
    return region;
}

// Row entry 2, the category, is ignored in favour of testColor(). A row such as {"move %n steps
// %s", " ", "0", "move", "5", "fast"} passes the defaults {"5", "fast"}; with four entries or
// fewer the default list is empty, and missing entries before that become empty strings instead of
// failing.
inline KVBlock *blockFromRow(const QStringList &row, QGraphicsItem *parent = nullptr)
{
    return KVBlock::create(row.value(0), row.value(1), testColor(), row.value(3), row.mid(4), parent);
}

// A validator that refuses one text and counts its checks.
class RefusingValidator : public SlotValidator
{
public:
    // Inside the initialiser's parentheses the name means the parameter, which is moved into the
    // member of the same name.
    explicit RefusingValidator(QString refused) : refused(std::move(refused)) {}
    bool validate(const QString &text, KVBlockBase *) override
    {
        // Counted before comparing, so refused texts count too. The comparison is exact and
        // case-sensitive.
        ++checks;
        return text != refused;
    }
    // Block checks follow the switch alone and leave the count untouched, so checks measures text
    // validation only.
    bool validateBlock(KVBlockBase *) override { return acceptBlocks; }
    QString message() const override { return QStringLiteral("refused"); }

    QString refused;
    int checks = 0;
    bool acceptBlocks = true;
};

// The block tests' stand-ins for the block model's neighbours: the function each test sets.
// FakeBlockHost implements every interface by calling them; one left unset answers
// "nothing there" (the clipboard then is the system clipboard).
struct FakeBlockServices {
    // Calling an empty std::function throws std::bad_function_call, so a new entry here needs a
    // matching test for emptiness in FakeBlockHost.
    std::function<bool(const QString &)> hasHints;
    std::function<QString(const QString &, int)> hint;
    std::function<SlotValidator *(const QString &, int)> validator;
    std::function<bool(const QString &, QStringList *)> menuOptions;
    std::function<QString(const QString &)> iconPath;
    std::function<QColor(const QString &)> colorByName;
    std::function<QString(const QString &)> ledSymbolPicture;
    std::function<QStringList(const QString &)> ledEmotionLastFrame;
    std::function<QStringList()> variableNames;
    std::function<QGraphicsView *()> canvasView;
    std::function<void(QGraphicsItem *)> addToCanvas;
    std::function<void(const QPoint &, const QString &)> showToolTip;
    std::function<void()> requestCodeUpdate;
    std::function<void(QGraphicsItem *)> focusNext;
    std::function<void(QGraphicsItem *)> focusPrev;
    std::function<bool(QGraphicsItem *, KVBlockBase *)> isAttachedComment;
    std::function<void(QGraphicsItem *)> updateCommentLink;
    // The host passes id, i, nt, np, ot, op here, but recordCodeEdit below gets ot, op before nt,
    // np. The types are alike, so a lambda with the pairs swapped still compiles.
    std::function<void(const QString &, int, const QString &, int, const QString &, int)> recordArgTextEdit;
    std::function<void(const QString &, const QString &, int, const QString &, int)> recordCodeEdit;
    std::function<void(const QString &, const QSizeF &, const QSizeF &)> recordCodeResize;
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void(KVBlockBase *)> deleteStack;
    std::function<void(const QString &, int, const QString &, const QString &)> pushArgEdit;
    std::function<void(const QString &, const QString &, const QString &, const QString &, const QString &,
                       const QString &, int)>
        pushMediaEdit;
    std::function<void()> markEventHandled;
    std::function<bool(KVBlockBase *)> isSubtaskHat;
    std::function<void(KVBlockBase *, const QPointF &)> createComment;
    std::function<void(KVBlockBase *)> editProcedure;
    std::function<void(KVBlockBase *)> deleteVariable;
    std::function<void(KVBlockBase *)> renameVariable;
    std::function<void(const QString &)> notify;
    std::function<QJsonObject(KVBlockBase *)> projectOfStack;
    std::function<int(const QJsonObject &)> pasteProject;
    // The three clipboard functions are tested separately. A test that sets only this one still
    // reads from the system clipboard, so fake all three to stay off it.
    std::function<void(const QString &, const QString &)> clipboardSetData;
    std::function<QString(const QString &)> clipboardData;
    std::function<bool(const QString &)> clipboardHasData;
};

inline FakeBlockServices &fakeServices()
{
    // Being static in an inline function, this is a single object for all test sources, built on
    // first use. Its address never changes; a reset only replaces its contents.
    static FakeBlockServices services;
    return services;
}

// The one object that stands for every neighbour: each call goes to the function a test set.
class FakeBlockHost : public BlockArgTables,
                      public BlockCatalogueMaps,
                      public BlockLedTables,
                      public BlockCanvas,
                      public BlockEdits,
                      public BlockWorkspace,
                      public BlockNotices,
                      public BlockClipboardStore
{
    // Looked up anew on every call, so a function set or swapped after installation takes effect
    // at once.
    static FakeBlockServices &f() { return fakeServices(); }

public:
    // Installs this one object as every interface.
    void installEverywhere()
    {
        // The qualified names are needed because the bases share the name install; each call also
        // converts this to that base's own pointer.
        BlockArgTables::install(this);
        BlockCatalogueMaps::install(this);
        BlockLedTables::install(this);
        BlockCanvas::install(this);
        BlockEdits::install(this);
        BlockWorkspace::install(this);
        BlockNotices::install(this);
        BlockClipboardStore::install(this);
    }

    // BlockArgTables
    bool hasHints(const QString &opcode) override { return f().hasHints && f().hasHints(opcode); }
    QString hint(const QString &opcode, int index) override { return f().hint ? f().hint(opcode, index) : QString(); }
    SlotValidator *validator(const QString &opcode, int index) override
    {
        return f().validator ? f().validator(opcode, index) : nullptr;
    }
    bool menuOptions(const QString &menu, QStringList *options) override
    {
        // When unset, this answers false and leaves options as the caller passed it.
        return f().menuOptions && f().menuOptions(menu, options);
    }
    // BlockCatalogueMaps
    QString iconPath(const QString &name) override { return f().iconPath ? f().iconPath(name) : QString(); }
    // The fallback is an invalid QColor, which isValid() reports as false, rather than black.
    QColor colorByName(const QString &name) override { return f().colorByName ? f().colorByName(name) : QColor(); }
    // BlockLedTables
    QString symbolPicture(const QString &name) override
    {
        return f().ledSymbolPicture ? f().ledSymbolPicture(name) : QString();
    }
    QStringList emotionLastFrame(const QString &key) override
    {
        return f().ledEmotionLastFrame ? f().ledEmotionLastFrame(key) : QStringList();
    }
    // BlockCanvas
    QGraphicsView *view() override { return f().canvasView ? f().canvasView() : nullptr; }
    void addToCanvas(QGraphicsItem *item) override
    {
        if (f().addToCanvas)
            f().addToCanvas(item);
    }
    void showToolTip(const QPoint &p, const QString &text) override
    {
        if (f().showToolTip)
            f().showToolTip(p, text);
    }
    void requestCodeUpdate() override
    {
        if (f().requestCodeUpdate)
            f().requestCodeUpdate();
    }
    void markEventHandled() override
    {
        if (f().markEventHandled)
            f().markEventHandled();
    }
    bool isAttachedComment(QGraphicsItem *item, KVBlockBase *block) override
    {
        return f().isAttachedComment && f().isAttachedComment(item, block);
    }
    void updateCommentLink(QGraphicsItem *comment) override
    {
        if (f().updateCommentLink)
            f().updateCommentLink(comment);
    }
    // Zoom animations have no entry in FakeBlockServices: none is created, and starting or
    // stopping one does nothing.
    QObject *makeZoomAnimation(KVBlockBase *) override { return nullptr; }
    void startZoomAnimation(QObject *) override {}
    void stopZoomAnimation(QObject *) override {}
    // BlockEdits
    void recordArgTextEdit(const QString &id, int i, const QString &nt, int np, const QString &ot, int op) override
    {
        if (f().recordArgTextEdit)
            f().recordArgTextEdit(id, i, nt, np, ot, op);
    }
    void recordCodeEdit(const QString &id, const QString &ot, int op, const QString &nt, int np) override
    {
        if (f().recordCodeEdit)
            f().recordCodeEdit(id, ot, op, nt, np);
    }
    void recordCodeResize(const QString &id, const QSizeF &o, const QSizeF &n) override
    {
        if (f().recordCodeResize)
            f().recordCodeResize(id, o, n);
    }
    void undo() override
    {
        if (f().undo)
            f().undo();
    }
    void redo() override
    {
        if (f().redo)
            f().redo();
    }
    void pushArgEdit(const QString &id, int i, const QString &n, const QString &o) override
    {
        if (f().pushArgEdit)
            f().pushArgEdit(id, i, n, o);
    }
    void pushMediaEdit(const QString &id, const QString &ov, const QString &oc, const QString &cm, const QString &nv,
                       const QString &nc, int i) override
    {
        if (f().pushMediaEdit)
            f().pushMediaEdit(id, ov, oc, cm, nv, nc, i);
    }
    void deleteStack(KVBlockBase *block) override
    {
        if (f().deleteStack)
            f().deleteStack(block);
    }
    void createComment(KVBlockBase *block, const QPointF &at) override
    {
        if (f().createComment)
            f().createComment(block, at);
    }
    QJsonObject projectOfStack(KVBlockBase *block) override
    {
        return f().projectOfStack ? f().projectOfStack(block) : QJsonObject();
    }
    int pasteProject(const QJsonObject &project) override { return f().pasteProject ? f().pasteProject(project) : 0; }
    // BlockWorkspace
    QStringList variableNames() override { return f().variableNames ? f().variableNames() : QStringList(); }
    bool isSubtaskHat(KVBlockBase *block) override { return f().isSubtaskHat && f().isSubtaskHat(block); }
    void editProcedure(KVBlockBase *block) override
    {
        if (f().editProcedure)
            f().editProcedure(block);
    }
    void deleteVariable(KVBlockBase *block) override
    {
        if (f().deleteVariable)
            f().deleteVariable(block);
    }
    void renameVariable(KVBlockBase *block) override
    {
        if (f().renameVariable)
            f().renameVariable(block);
    }
    void focusNext(QGraphicsItem *item) override
    {
        if (f().focusNext)
            f().focusNext(item);
    }
    void focusPrev(QGraphicsItem *item) override
    {
        if (f().focusPrev)
            f().focusPrev(item);
    }
    // BlockNotices
    void notify(const QString &text) override
    {
        if (f().notify)
            f().notify(text);
    }
    // BlockClipboardStore
    void setData(const QString &mime, const QString &text) override
    {
        if (f().clipboardSetData)
            f().clipboardSetData(mime, text);
        else
            system.setData(mime, text);
    }
    QByteArray data(const QString &mime) override
    {
        // A fake answers with text, turned into UTF-8 bytes, so "é" arrives as two bytes. Data
        // that isn't valid text can't be faked this way.
        return f().clipboardData ? f().clipboardData(mime).toUtf8() : system.data(mime);
    }
    bool hasData(const QString &mime) override
    {
        return f().clipboardHasData ? f().clipboardHasData(mime) : system.hasData(mime);
    }

    // Resetting the fakes doesn't clear what was written through this, so text stored by one test
    // can still be there for the next.
    SystemBlockClipboard system;
};

// Clears every stand-in so that one test's fakes never reach the next, and installs them.
inline void resetBlockServices()
{
    // Static so that the pointers handed to the interfaces stay valid between tests, until the
    // program ends.
    static FakeBlockHost host;
    // Assigning a fresh set also destroys the old functions with their captures, so lambdas that
    // refer to a finished test's local variables can't be called later.
    fakeServices() = FakeBlockServices();
    // Repeated on every reset, which puts the host back if a test installed an object of its own.
    // PickerCanvas isn't among these interfaces; main installs it separately.
    host.installEverywhere();
}

// Speed of the script canvas with large projects.
//
// Makes projects of 1k, 3k and 10k blocks from the palette rows of the default controller
// (12 scripts, C blocks nested up to depth 4, reporters in slots), writes them with the
// program's own block writer, and measures per size: opening into the canvas (until it has
// settled), saving, C and Python generation of the whole canvas, each as a ratio to
// QJsonDocument::fromJson of the same text in the same run; one drag step (of a block from the
// middle of a stack, of a whole script, of a reporter out of its slot and of the main script),
// timed until the viewport has been painted, the handling of the release that ends each drag,
// and one paint of a 1600 x 1000 viewport in ms; and
// the heap bytes per block. Each figure is repeated (nine rounds unless told); median and
// minimum are printed, and opening also as the median of each round's ratio to one parse of
// the same text timed just before it, of the made and of the saved project. Under
// "open" stands what Qt's item tree of the same blocks and slots costs by itself, as bare
// objects, so that the program's own share of opening can be seen.
// Each step is checked once it has been timed: the project stands on the canvas whole (its
// scripts at their places, every block of them), the save returned success with a document
// that reads back, the C and the Python text hold the statement of each kind of block in the
// scripts they write, the paint was drawn with blocks in view, and each drag was painted and
// took its block, with what hangs below it, off where it hung to where the pointer let it go
// with a step of the history. One that did not ends the bench with an error on stderr before
// any figure is printed.
//
//   QT_QPA_PLATFORM=offscreen build/bench/canvas_bench [--repeats N] [--sizes 1000,3000,10000]

#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/BlockWiring.h"
#include "bench/PaintCounter.h"
#include "workspace/CanvasCode.h"
#include "workspace/DragWidget.h"
#include "args/ArgValidator.h"
#include "blocks/ArgLinkage.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlock.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/led/LedEmotion.h"
#include "blocks/led/LedSymbol.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "codegen/PythonCode.h"
#include "codegen/blockCode.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGraphicsObject>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QLineF>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

constexpr int kScripts = 12;
constexpr int kMaxNesting = 4;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;
constexpr int kDragSteps = 20;

struct Stats {
    double median = 0;
    double min = 0;
};

Stats statsOf(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    return s;
}

double msOf(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Rows of the default controller's palette, sorted by what they can be used for.
struct PaletteRows {
    QList<QStringList> hats, commands, cBlocks, reporters, booleans;

    void load()
    {
        const QStringList special{kOpProcDef, kOpCall, kOpProcCode, kOpReadVariable, kOpContentsOfList,
                                  kOpGetParam, kOpSetVar, kOpChangeVar, kOpArgBlock, QStringLiteral("main")};
        for (const PaletteCategory &c : CommandList::instance()->categories)
            for (const QString &op : c.opcodes) {
                if (op.startsWith(QLatin1String("separator")) || special.contains(op))
                    continue;
                const QStringList row = BlockCatalogue::findRow(op);
                if (row.size() < 4)
                    continue;
                const QString shape = row.at(1);
                if (shape == QLatin1String("h"))
                    hats << row;
                else if (shape == QLatin1String(" ") || shape.isEmpty() || shape == QLatin1String("w"))
                    commands << row;
                else if (shape == QLatin1String("c") || shape == QLatin1String("e"))
                    cBlocks << row;
                else if (shape == QLatin1String("r"))
                    reporters << row;
                else if (shape == QLatin1String("b"))
                    booleans << row;
            }
    }
};

// What a project holds, in the order the canvas keeps it: the top blocks' places and the
// kinds of all blocks, each stack walked as collectBlocks walks it.
struct ProjectShape {
    QList<QPointF> tops;
    QStringList opcodes;

    static ProjectShape of(const QList<KVBlockBase *> &scripts)
    {
        ProjectShape shape;
        for (KVBlockBase *top : scripts)
            shape.tops << top->scenePos();
        for (KVBlockBase *b : KVBlockBase::collectBlocks(scripts))
            shape.opcodes << b->opcode;
        return shape;
    }
};

// Empty when the canvas holds the project whole: its scripts at their places and every block
// of them; else what it holds.
QString standsWhole(ScriptsPane *pane, const ProjectShape &project)
{
    const ProjectShape canvas = ProjectShape::of(pane->scripts());
    if (canvas.tops.size() != project.tops.size() || canvas.opcodes.size() != project.opcodes.size())
        return QStringLiteral("%1 scripts of %2 blocks stand on the canvas, not %3 of %4")
            .arg(canvas.tops.size()).arg(canvas.opcodes.size()).arg(project.tops.size()).arg(project.opcodes.size());
    for (int i = 0; i < canvas.tops.size(); ++i)
        if (canvas.tops.at(i) != project.tops.at(i))
            return QStringLiteral("script %1 stands at (%2, %3), not at (%4, %5)")
                .arg(i + 1).arg(canvas.tops.at(i).x()).arg(canvas.tops.at(i).y())
                .arg(project.tops.at(i).x()).arg(project.tops.at(i).y());
    if (canvas.opcodes != project.opcodes)
        return QStringLiteral("the canvas holds other blocks than the project");
    return QString();
}

// Builds the stacks of one project block by block, as the palette makes them.
class ProjectMaker
{
public:
    ProjectMaker(const PaletteRows &rows, int total) : m_rows(rows), m_left(total), m_rng(20261217) {}

    QByteArray make()
    {
        ProjectContent content;
        content.controller = kDefaultControllerType;
        content.programName = QStringLiteral("RizI");
        const int perScript = m_left / kScripts;
        int maxBottom = 0;
        for (int s = 0; s < kScripts; ++s) {
            KVBlockBase *top = s == 0 ? fromRow(BlockCatalogue::findRow(QStringLiteral("main")))
                                      : fromRow(pick(m_rows.hats));
            const int budget = s == kScripts - 1 ? m_left : qMin(m_left, perScript - 1);
            appendStack(top, 0, budget);
            top->setPos(40 + (s % 4) * 640, 40 + (s / 4) * 60);
            maxBottom = qMax(maxBottom, int(top->pos().y() + top->stackRect().height()));
            content.scripts << top;
        }
        content.sceneSize = QSize(10000, qBound(10000, maxBottom + 200, 90000));
        m_shape = ProjectShape::of(content.scripts);
        const QByteArray json = QJsonDocument(ProjectIO::toJson(content)).toJson(QJsonDocument::Indented);
        qDeleteAll(content.scripts);
        return json;
    }
    const ProjectShape &shape() const { return m_shape; }

private:
    const QStringList &pick(const QList<QStringList> &from)
    {
        return from.at(int(m_rng() % unsigned(from.size())));
    }

    KVBlockBase *fromRow(const QStringList &row)
    {
        --m_left;
        return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), row.at(3),
                               row.mid(4));
    }

    void fillSlots(KVBlockBase *block, int depth)
    {
        for (int i = 0; i < block->args().size() && m_left > 0; ++i) {
            BlockArgBase *slot = KVBlockBase::asSlot(block->args().at(i));
            if (!slot || m_rng() % 3 != 0 || depth >= 2)
                continue;
            const bool boolean = slot->kind == QLatin1String("b");
            if (!boolean && slot->kind != QLatin1String("n") && slot->kind != QLatin1String("s") &&
                slot->kind != QLatin1String("d"))
                continue;
            KVBlockBase *r = fromRow(pick(boolean ? m_rows.booleans : m_rows.reporters));
            fillSlots(r, depth + 1);
            block->putReporterAt(i, r);
            block->fixArgLayout(true);
        }
    }

    // Appends about budget blocks below bottom's stack.
    void appendStack(KVBlockBase *top, int nesting, int budget)
    {
        const int stop = m_left - budget;
        KVBlockBase *bottom = top;
        while (m_left > stop && m_left > 0) {
            KVBlockBase *b = nullptr;
            if (nesting < kMaxNesting && m_rng() % 5 == 0 && m_left - stop > 4) {
                const QStringList &row = pick(m_rows.cBlocks);
                b = fromRow(row);
                fillSlots(b, 0);
                const int inner = qMin(m_left - stop - 1, 2 + int(m_rng() % 6));
                KVBlockBase *sub = fromRow(pick(m_rows.commands));
                fillSlots(sub, 0);
                appendStack(sub, nesting + 1, inner - 1);
                b->setSubStack1(sub);
                if (row.at(1) == QLatin1String("e") && m_left > stop + 1) {
                    KVBlockBase *sub2 = fromRow(pick(m_rows.commands));
                    fillSlots(sub2, 0);
                    b->setSubStack2(sub2);
                }
            } else {
                b = fromRow(pick(m_rows.commands));
                fillSlots(b, 0);
            }
            bottom->setNextBlock(b);
            bottom = b;
        }
    }

    const PaletteRows &m_rows;
    int m_left;
    ProjectShape m_shape;
    std::mt19937 m_rng;
};

void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QPoint global = viewport->mapToGlobal(at);
    QCursor::setPos(global);
    QMouseEvent e(type, QPointF(at), QPointF(at), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
}

// The block a press at a viewport point picks up: the one drawn on top there.
KVBlockBase *blockAt(ScriptsPane *pane, const QPoint &at)
{
    for (QGraphicsItem *item = pane->itemAt(at); item; item = item->parentItem())
        if (KVBlockBase *b = KVBlockBase::asBlock(item))
            return b;
    return nullptr;
}

// Where a drag of a block begins: a point near its top left corner, inside its row.
QPoint pressPointOf(ScriptsPane *pane, KVBlockBase *b)
{
    return pane->mapFromScene(b->mapRectToScene(b->boundingRect()).topLeft() + QPointF(6, 6));
}

// Among the visible blocks that a press picks up themselves (stacks may overlap), the one
// nearest the viewport's centre that the test accepts; and how many blocks are visible.
KVBlockBase *visibleBlock(ScriptsPane *pane, int *visible, const std::function<bool(KVBlockBase *)> &accept)
{
    const QRectF shown = pane->mapToScene(pane->viewport()->rect()).boundingRect();
    const QList<KVBlockBase *> all = KVBlockBase::collectBlocks(pane->scripts());
    KVBlockBase *best = nullptr;
    double bestDistance = 1e300;
    *visible = 0;
    for (KVBlockBase *b : all) {
        const QRectF r = b->mapRectToScene(b->boundingRect());
        if (!r.intersects(shown))
            continue;
        ++*visible;
        if (!accept(b) || !pane->viewport()->rect().contains(pressPointOf(pane, b)) ||
            blockAt(pane, pressPointOf(pane, b)) != b)
            continue;
        const QPointF d = r.center() - shown.center();
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = b;
        }
    }
    return best;
}

// The text without its white space and braces: the program is laid out as a whole (indented,
// and Python's bodies marked by indentation instead of braces), a statement alone not.
QString unspaced(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace() && c != QLatin1Char('{') && c != QLatin1Char('}'))
            out += c;
    return out;
}

// Empty when the program text holds, for each kind of command block in the main script, the
// statement the generator makes of the first block of that kind; else the kind it lacks. The
// main script is the one every program writes (another hat's script is written only when its
// kind of hat has a form and no later hat takes its task). The generator is the one that wrote
// the text.
QString holdsProgram(CodeGen &generator, const QString &text, KVBlockBase *mainHat)
{
    if (!mainHat)
        return QStringLiteral("the canvas has no main script");
    const QString program = unspaced(text);
    const BlockJson json(3);
    QSet<QString> seen;
    int stated = 0;
    for (KVBlockBase *b : KVBlockBase::collectBlocks({mainHat})) {
        if (b->isHat || b->isReporter || seen.contains(b->opcode))
            continue;
        seen.insert(b->opcode);
        const QString statement = unspaced(generator.statement(json.writeBlock(b)));
        if (statement.isEmpty())
            continue;
        if (!program.contains(statement))
            return QStringLiteral("it lacks the statement of a block \"%1\" of the main script: %2")
                .arg(b->opcode, statement);
        ++stated;
    }
    return stated ? QString() : QStringLiteral("it holds no statement of a block of the main script");
}

// Hands the events out until the viewport has been painted once more than before (or, for a
// step that asks for no repaint, until nothing is left to do).
void untilPainted(const PaintCounter &counter, int before)
{
    for (int i = 0; i < 100 && counter.paints == before; ++i)
        QApplication::processEvents();
}

struct DragResult {
    double medianMs = 0;
    int unpainted = 0; // steps after which the viewport was not painted
    // The handling of the release that ends the drag, in ms.
    double releaseMs = 0;
    // What the drag did not do, empty when it did all: its release made a step of the history,
    // and the block came off what it hung from and lies where the pointer took it, with all
    // that hung below it.
    QString failure;
};

// A drag of a block and what hangs below it: press, start, then steady steps of pointer move
// plus the repaint they cause, each timed until the viewport has been painted; the median step
// in ms. Then the handling of the release: the drop with its step of the history, without the
// repaint it asks for (a paint of the screen, timed on its own below).
DragResult dragStep(ScriptsPane *pane, KVBlockBase *block)
{
    QWidget *vp = pane->viewport();
    PaintCounter counter(vp);
    KVBlockBase *holder = block->parentBlock();
    const QPointF was = block->scenePos();
    const int carried = KVBlockBase::collectBlocks({block}).size();
    const QPoint pressed = pressPointOf(pane, block);
    QPoint at = pressed;
    sendMouse(vp, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        at += QPoint(4, 3);
        sendMouse(vp, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    untilPainted(counter, -1);
    DragResult r;
    std::vector<double> steps;
    for (int i = 0; i < kDragSteps; ++i) {
        at += QPoint(i % 2 ? 7 : 5, i % 3 ? 3 : -2);
        const int before = counter.paints;
        steps.push_back(msOf([&] {
            sendMouse(vp, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
            untilPainted(counter, before);
        }));
        if (counter.paints == before)
            ++r.unpainted;
    }
    const QUndoStack *history = pane->model()->undoStack();
    const int stepsBefore = history->index();
    r.releaseMs = msOf([&] { sendMouse(vp, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); });
    QApplication::processEvents();
    r.medianMs = statsOf(steps).median;
    const QPointF expected = was + pane->mapToScene(at) - pane->mapToScene(pressed);
    const int carries = KVBlockBase::collectBlocks({block}).size();
    if (history->index() == stepsBefore)
        r.failure = QStringLiteral("the release made no step of the history");
    else if (holder && block->parentBlock() == holder)
        r.failure = QStringLiteral("the block did not come off the block it hung from");
    else if (QLineF(block->scenePos(), expected).length() > 1)
        r.failure = QStringLiteral("the block stands at (%1, %2), not where the pointer took it (%3, %4)")
                        .arg(block->scenePos().x()).arg(block->scenePos().y()).arg(expected.x()).arg(expected.y());
    else if (carries != carried)
        r.failure = QStringLiteral("the block carries %1 of the %2 blocks it held").arg(carries).arg(carried);
    return r;
}

struct SizeResult {
    int blocks = 0;
    qint64 bytes = 0;
    Stats parse, toJson, open, bareTree, save, genC, genPython, drag, dragScript, dragReporter, dragMain, paint;
    Stats release, releaseScript, releaseReporter, releaseMain;
    // The medians over the rounds of each round's opening of the made project, and of the
    // saved project, divided by one parse of the same text timed just before it.
    double openMadeRatio = 0;
    double openRatio = 0;
    int visible = 0;
    double bytesPerBlock = 0;
    // The first step of the rounds that did not do what it is named for: a size with one is
    // reported as that failure, not as figures.
    QString failure;
};

// The part of opening that Qt's item tree costs by itself: the loaded canvas's blocks and slots
// (each a graphics object, a child of its block) made again as bare objects with the same
// bounds, positions, flags and parents, in the order the canvas takes a stack in (parents first,
// each joining the scene as it is made), until the scene's index has settled. No outlines,
// words, text fields, layout or values: what is left of "open" above this is the program's own.
class BareObject : public QGraphicsObject
{
public:
    explicit BareObject(const QRectF &bounds) : m_bounds(bounds) {}
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QRectF m_bounds;
};

struct BareNode {
    int parent; // index into the list, -1 for the canvas root
    QRectF bounds;
    QPointF pos;
    QGraphicsItem::GraphicsItemFlags flags;
};

QVector<BareNode> blockAndSlotTree(QGraphicsItem *root)
{
    QVector<BareNode> nodes;
    std::function<void(QGraphicsItem *, int)> walk = [&](QGraphicsItem *item, int parent) {
        for (QGraphicsItem *child : item->childItems()) {
            QGraphicsObject *object = child->toGraphicsObject();
            const bool kept = KVBlockBase::asBlock(child) || qobject_cast<BlockArgBase *>(object);
            if (kept) {
                nodes.append({parent, child->boundingRect(), child->pos(), child->flags()});
                walk(child, nodes.size() - 1);
            }
        }
    };
    walk(root, -1);
    return nodes;
}

double bareTreeMs(const QVector<BareNode> &nodes, const QRectF &sceneRect)
{
    QGraphicsScene scene;
    scene.setSceneRect(sceneRect);
    const double ms = msOf([&] {
        auto *root = new QGraphicsRectItem(sceneRect);
        scene.addItem(root);
        QVector<QGraphicsItem *> made(nodes.size());
        for (int i = 0; i < nodes.size(); ++i) {
            const BareNode &n = nodes.at(i);
            auto *object = new BareObject(n.bounds);
            object->setFlags(n.flags);
            object->setPos(n.pos);
            object->setParentItem(n.parent < 0 ? root : made.at(n.parent));
            made[i] = object;
        }
        // The first look-up builds the scene's index, as the canvas's first paint does.
        scene.items(QRectF(sceneRect.topLeft(), QSizeF(kViewWidth, kViewHeight)));
        QApplication::processEvents();
    });
    return ms;
}

SizeResult measure(ScriptsPane *pane, const QByteArray &json, const ProjectShape &project, int repeats)
{
    SizeResult r;
    r.blocks = project.opcodes.size();
    r.bytes = json.size();
    std::vector<double> parse, toJson, open, bareTree, save, genC, genPython, drag, dragScript, dragReporter, dragMain,
        paint, perBlock, openMadeRatio, openRatio, release, releaseScript, releaseReporter, releaseMain;
    // Each step is checked to have done what it is named for once it has been timed; the first
    // that did not ends the measure with what did not happen. Round 0 makes the saved project.
    int round = 0;
    const auto failed = [&](const QString &step, const QString &what) {
        if (what.isEmpty())
            return false;
        r.failure = round ? QStringLiteral("round %1, %2: %3").arg(round).arg(step, what)
                          : QStringLiteral("the project first opened and saved, %1: %2").arg(step, what);
        return true;
    };
    const auto opened = [&](const ProjectError &error) {
        return error ? QStringLiteral("the project was refused: ") + error.message() : standsWhole(pane, project);
    };
    // Empty when a save returned success with a document that reads back, else what it wrote.
    const auto savedWell = [](bool ok, const QByteArray &out) {
        QJsonParseError error;
        if (!ok)
            return QStringLiteral("the save returned failure");
        if (out.isEmpty())
            return QStringLiteral("the save wrote nothing");
        if (!QJsonDocument::fromJson(out, &error).isObject())
            return QStringLiteral("what the save wrote does not read back: ") + error.errorString();
        return QString();
    };
    // The project as the program writes it, once it has read the made one.
    QByteArray saved;
    pane->resetCanvas();
    ProjectError error = pane->model()->loadProject(json);
    QApplication::processEvents();
    if (failed(QStringLiteral("open"), opened(error)) ||
        failed(QStringLiteral("save"), savedWell(pane->saveProject(saved), saved)))
        return r;
    PaintCounter paints(pane->viewport());
    for (round = 1; round <= repeats; ++round) {
        // Three timings of each baseline a round: the baseline is their median over all rounds,
        // as each figure divided by it is a median over the rounds.
        QJsonDocument doc;
        QByteArray text;
        for (int i = 0; i < 3; ++i) {
            parse.push_back(msOf([&] { doc = QJsonDocument::fromJson(json); }));
            toJson.push_back(msOf([&] { text = doc.toJson(QJsonDocument::Indented); }));
        }
        if (failed(QStringLiteral("JSON parse"), doc.isObject() ? QString() : QStringLiteral("the text did not parse")) ||
            failed(QStringLiteral("JSON toJson"), text == json ? QString()
                                                              : QStringLiteral("it wrote other text than it parsed")))
            return r;
        doc = QJsonDocument();
        text.clear();

        pane->resetCanvas();
        QApplication::processEvents();
        const double madeParse = msOf([&] { doc = QJsonDocument::fromJson(json); });
        doc = QJsonDocument();
        const size_t before = heapInUse();
        // Opening lasts until the canvas has settled: the scene's item index is built, and the
        // first screen drawn, from the events the load leaves behind.
        open.push_back(msOf([&] {
            error = pane->model()->loadProject(json);
            QApplication::processEvents();
        }));
        if (failed(QStringLiteral("open"), opened(error)))
            return r;
        openMadeRatio.push_back(open.back() / madeParse);
        perBlock.push_back(double(qint64(heapInUse()) - qint64(before)) / r.blocks);

        // The saved project, opened right after one parse of it.
        pane->resetCanvas();
        QApplication::processEvents();
        const double savedParse = msOf([&] { doc = QJsonDocument::fromJson(saved); });
        doc = QJsonDocument();
        const double savedOpen = msOf([&] {
            error = pane->model()->loadProject(saved);
            QApplication::processEvents();
        });
        if (failed(QStringLiteral("open saved"), opened(error)))
            return r;
        openRatio.push_back(savedOpen / savedParse);
        bareTree.push_back(bareTreeMs(blockAndSlotTree(pane->canvasRoot()), pane->scene()->sceneRect()));

        QByteArray out;
        bool ok = false;
        save.push_back(msOf([&] { ok = pane->saveProject(out); }));
        if (failed(QStringLiteral("save"), savedWell(ok, out)))
            return r;
        out.clear();
        QString program;
        {
            blockCode generator(nullptr);
            genC.push_back(msOf([&] { program = generateProgram(generator, pane->scripts()); }));
            if (failed(QStringLiteral("C generation"), holdsProgram(generator, program, pane->model()->mainHat())))
                return r;
        }
        {
            PythonCode generator(nullptr);
            genPython.push_back(msOf([&] { program = generateProgram(generator, pane->scripts()); }));
            if (failed(QStringLiteral("Python generation"), holdsProgram(generator, program, pane->model()->mainHat())))
                return r;
        }
        program.clear();

        pane->horizontalScrollBar()->setValue(0);
        pane->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        // A block from the middle of a visible stack, with the blocks below it: one of what
        // the paint draws.
        KVBlockBase *middle = visibleBlock(pane, &r.visible, [](KVBlockBase *b) {
            return !b->isReporter && !b->isHat && b->parentBlock() && b->next;
        });
        const int paintsBefore = paints.paints;
        paint.push_back(msOf([&] { pane->viewport()->repaint(); }));
        if (failed(QStringLiteral("viewport paint"),
                   paints.paints == paintsBefore ? QStringLiteral("the viewport was not painted")
                   : r.visible == 0          ? QStringLiteral("no block is in view")
                                             : QString()))
            return r;

        // The drags: that block; then a whole script, taken by its top block, whose repaint
        // covers all of it that is on screen; a reporter out of its slot; the main script.
        const auto dragOf = [&](const QString &name, KVBlockBase *b, std::vector<double> &into,
                                std::vector<double> &released) {
            if (!b)
                return failed(name, QStringLiteral("no block to drag on the first screen"));
            const DragResult d = dragStep(pane, b);
            if (failed(name, d.unpainted ? QStringLiteral("%1 of its steps were not painted").arg(d.unpainted)
                                         : d.failure))
                return true;
            into.push_back(d.medianMs);
            released.push_back(d.releaseMs);
            return false;
        };
        if (dragOf(QStringLiteral("drag of a loose stack"), middle, drag, release))
            return r;
        int visible = 0;
        KVBlockBase *top = visibleBlock(pane, &visible, [](KVBlockBase *b) {
            return !b->parentBlock() && !b->isReporter && b->next;
        });
        if (dragOf(QStringLiteral("drag of a script"), top, dragScript, releaseScript))
            return r;
        // A reporter taken out of its slot: the block it leaves is laid out again.
        KVBlockBase *reporter =
            visibleBlock(pane, &visible, [](KVBlockBase *b) { return b->isReporter && b->parentBlock(); });
        if (dragOf(QStringLiteral("drag of a reporter"), reporter, dragReporter, releaseReporter))
            return r;
        KVBlockBase *mainHat = pane->model()->mainHat();
        if (dragOf(QStringLiteral("drag of the main script"),
                   visibleBlock(pane, &visible, [mainHat](KVBlockBase *b) { return b == mainHat; }), dragMain,
                   releaseMain))
            return r;
    }
    r.parse = statsOf(parse);
    r.toJson = statsOf(toJson);
    r.open = statsOf(open);
    r.bareTree = statsOf(bareTree);
    r.save = statsOf(save);
    r.genC = statsOf(genC);
    r.genPython = statsOf(genPython);
    r.drag = statsOf(drag);
    r.dragScript = statsOf(dragScript);
    r.dragReporter = statsOf(dragReporter);
    r.dragMain = statsOf(dragMain);
    r.release = statsOf(release);
    r.releaseScript = statsOf(releaseScript);
    r.releaseReporter = statsOf(releaseReporter);
    r.releaseMain = statsOf(releaseMain);
    r.openMadeRatio = statsOf(openMadeRatio).median;
    r.openRatio = statsOf(openRatio).median;
    r.paint = statsOf(paint);
    r.bytesPerBlock = statsOf(perBlock).median;
    return r;
}

void printRatio(const char *name, const Stats &s, const Stats &base)
{
    const double m = base.median > 0 ? s.median / base.median : 0;
    const double n = base.min > 0 ? s.min / base.min : 0;
    std::printf("  %-22s %9.1fx median %9.1fx min   (%9.2f ms median, %9.2f ms min)\n", name, m, n, s.median,
                s.min);
}

void printMs(const char *name, const Stats &s)
{
    std::printf("  %-22s %9.2f ms median %8.2f ms min\n", name, s.median, s.min);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    int repeats = 9;
    QList<int> sizes{1000, 3000, 10000};
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeats"))
            repeats = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &s : args.at(i + 1).split(QLatin1Char(',')))
                if (s.toInt() > 0)
                    sizes << s.toInt();
        }
    }

    // The program's own start-up order for the block services.
    Config::load();
    CommonHelper *helper = CommonHelper::instance();
    helper->setControllerType(kDefaultControllerType, true);
    helper->blockMode = 1;
    KVBlockBase::selectFactory();
    Language::instance()->init();
    TRText::instance()->init();
    initLedSymbols();
    initLedEmotions();
    ArgValidator::initRegistry();
    ArgLinkage::init();
    BlockCatalogue::init();
    wireBlockServices();
    CommandList::instance()->load(helper->type);

    PaletteRows rows;
    rows.load();
    if (rows.hats.isEmpty() || rows.commands.isEmpty() || rows.cBlocks.isEmpty() || rows.reporters.isEmpty() ||
        rows.booleans.isEmpty()) {
        std::fprintf(stderr, "the default controller's palette lacks a kind of block\n");
        return 1;
    }

    // The canvas in a window with the floating drag picture, as the main window holds them: a
    // dragged stack is hidden and its picture follows the pointer over the canvas.
    QWidget window;
    auto *pane = new ScriptsPane(&window);
    sDragWidget = new DragWidget(&window);
    sDragWidget->hide();
    window.resize(kViewWidth, kViewHeight);
    pane->setGeometry(window.rect());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the canvas window was not exposed: nothing painted could be timed\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i) {
        const QSize vp = pane->viewport()->size();
        window.resize(window.width() + kViewWidth - vp.width(), window.height() + kViewHeight - vp.height());
        pane->setGeometry(window.rect());
        QApplication::processEvents();
    }

    // Every size is measured, and each of its steps checked, before any figure is printed.
    QList<SizeResult> results;
    for (int size : sizes) {
        ProjectMaker maker(rows, size);
        const QByteArray json = maker.make();
        const SizeResult r = measure(pane, json, maker.shape(), repeats);
        if (!r.failure.isEmpty()) {
            std::fprintf(stderr, "canvas_bench, %d blocks: %s\n", r.blocks, qPrintable(r.failure));
            return 1;
        }
        results << r;
    }
    std::printf("canvas benchmark: %d repeats; times are medians and minimums over the repeats\n", repeats);
    for (const SizeResult &r : qAsConst(results)) {
        std::printf("\n%d blocks, %lld bytes of JSON, viewport %dx%d with %d blocks visible\n", r.blocks,
                    r.bytes, pane->viewport()->width(), pane->viewport()->height(), r.visible);
        printMs("JSON parse", r.parse);
        printMs("JSON toJson", r.toJson);
        printRatio("open / parse", r.open, r.parse);
        std::printf("  %-22s %9.1fx median of the rounds' ratios\n", "open / parse, per round", r.openMadeRatio);
        std::printf("  %-22s %9.1fx median of the rounds' ratios\n", "open saved / parse", r.openRatio);
        printRatio("  Qt objects alone", r.bareTree, r.parse);
        printRatio("save / parse", r.save, r.parse);
        printRatio("save / toJson", r.save, r.toJson);
        printRatio("C generation / parse", r.genC, r.parse);
        printRatio("Python gen. / parse", r.genPython, r.parse);
        printMs("drag step, loose stack", r.drag);
        printMs("drag step, script", r.dragScript);
        printMs("drag step, reporter", r.dragReporter);
        printMs("drag step, main script", r.dragMain);
        printMs("release, loose stack", r.release);
        printMs("release, script", r.releaseScript);
        printMs("release, reporter", r.releaseReporter);
        printMs("release, main script", r.releaseMain);
        printMs("viewport paint", r.paint);
        std::printf("  %-22s %9.0f bytes (%.1f KiB)\n", "heap per block", r.bytesPerBlock, r.bytesPerBlock / 1024);
    }
    if (results.size() >= 2) {
        const SizeResult &a = results.first();
        const SizeResult &b = results.last();
        std::printf("\ngrowth of the median times from %d to %d blocks (linear: %.1f)\n", a.blocks, b.blocks,
                    double(b.blocks) / a.blocks);
        auto growth = [](const char *name, const Stats &x, const Stats &y) {
            std::printf("  %-22s %9.1f\n", name, x.median > 0 ? y.median / x.median : 0);
        };
        growth("JSON parse", a.parse, b.parse);
        growth("open", a.open, b.open);
        std::printf("  %-22s %9.1f\n", "open / parse, per round",
                    a.openMadeRatio > 0 ? b.openMadeRatio / a.openMadeRatio : 0);
        std::printf("  %-22s %9.1f\n", "open saved / parse", a.openRatio > 0 ? b.openRatio / a.openRatio : 0);
        growth("save", a.save, b.save);
        growth("C generation", a.genC, b.genC);
        growth("Python generation", a.genPython, b.genPython);
        growth("drag step, loose", a.drag, b.drag);
        growth("drag step, script", a.dragScript, b.dragScript);
        growth("drag step, reporter", a.dragReporter, b.dragReporter);
        growth("drag step, main", a.dragMain, b.dragMain);
        growth("release, loose", a.release, b.release);
        growth("release, script", a.releaseScript, b.releaseScript);
        growth("release, reporter", a.releaseReporter, b.releaseReporter);
        growth("release, main", a.releaseMain, b.releaseMain);
        growth("viewport paint", a.paint, b.paint);
    }
    pane->resetCanvas();
    delete sDragWidget;
    delete pane;
    ArgValidator::cleanup();
    return 0;
}

// The canvas's live run: threads per runnable hat, the run state, the values the threads post
// back, and the naming of debugger and chart blocks for their panels.

#include "workspace/LiveRun.h"

#include "blocks/BlockArgBase.h"
#include "app/core/CommonHelper.h"
#include "common/ControllerModel.h"
#include "blocks/KVBlockBase.h"
#include "app/core/OpcodeMap.h"
#include "workspace/RunMarker.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "common/TEvent.h"
#include "args/UniqueNameCheck.h"

#include <QDebug>
#include <QPointer>

namespace {
// Gives each top-level stack with a runnable hat its own thread from the installed interpreter and
// keeps the threads in a list on the view's ScriptRunner. runScripts fills that list and
// removeThread shortens it, whether a script ended by itself or was stopped; the change to or from
// an empty list drives the run status. Values from a run arrive as custom events, which event()
// hands to the debug or chart panel. The panels key blocks by the text of slot 0:
// setupDebugListener registers a block under a free name, and the block's signals then carry later
// edits and its removal.
constexpr int kDebugOpcodeId = 2000;
constexpr int kChartOpcodeId = 2001;
} // namespace

namespace {
LiveRunInterpreter *sInterpreter = nullptr;
} // namespace

LiveRunInterpreter *LiveRunInterpreter::installed()
{
    return sInterpreter;
}

// Swaps the pointer and hands back the previous one, so a caller can restore it. Neither
// interpreter is deleted here; passing null leaves runScripts nothing to run with.
LiveRunInterpreter *LiveRunInterpreter::install(LiveRunInterpreter *interpreter)
{
    LiveRunInterpreter *old = sInterpreter;
    sInterpreter = interpreter;
    return old;
}

const QSet<QString> &ScriptRunner::runnableHatOpcodes()
{
    static const QSet<QString> set = []() {
        QSet<QString> s;
        QList<int> ids{0, 2306};
        for (int id = 1301; id <= 1315; ++id)
            ids << id;
        for (int id = 2458; id <= 2460; ++id)
            ids << id;
        if (ControllerModel::of(CommonHelper::instance()->type).has(ControllerModel::StartHatRunsLive))
            ids << 1300;
        for (int id : qAsConst(ids)) {
            const QString name = OpcodeMap::nameOf(id);
            // An id without a name is left out; otherwise the empty string would enter the set and
            // match a block with an empty opcode.
            if (!name.isEmpty())
                s.insert(name);
        }
        return s;
    }();
    return set;
}

ScriptRunner *ScriptsPane::runner()
{
    // An existing child is reused, so every caller works on the same thread list, panels and
    // counters.
    auto *r = findChild<ScriptRunner *>(QString(), Qt::FindDirectChildrenOnly);
    return r ? r : new ScriptRunner(m_model, this);
}

void ScriptsPane::runScripts()
{
    const QSet<QString> &hats = ScriptRunner::runnableHatOpcodes();
    LiveRunInterpreter *live = LiveRunInterpreter::installed();
    if (!live) {
        qWarning() << "no live interpreter is installed: the scripts cannot run";
        return;
    }
    ScriptRunner *r = runner();
    const QList<KVBlockBase *> procs = r->model()->procedureDefinitions();
    const QList<KVBlockBase *> tops = r->model()->scripts();
    for (KVBlockBase *top : tops) {
        if (!hats.contains(top->opcode))
            continue;
        // Read before the append below. With three runnable hats on an idle canvas it is true for
        // the first only, so the state is reset and the start reported once, and later threads do
        // not wipe what the first already uses. If makeThread gives null, the list stays empty and
        // the next hat counts as the first.
        const bool wasIdle = r->threads.isEmpty();
        if (wasIdle)
            live->resetState();
        LiveRunThread *thread = live->makeThread();
        if (!thread)
            continue;
        r->threads.append(thread);
        // Connected before the thread starts, so even a very short script's end is seen. The
        // queued connection runs the slot on the view's thread, which keeps changes to the list on
        // that thread.
        connect(thread, &QThread::finished, this, &ScriptsPane::OnThreadEnd, Qt::QueuedConnection);
        thread->runScript(top, procs);
        if (wasIdle) {
            RunMarker::of(this)->start();
            emit runStatusChanged(true);
        }
    }
}

void ScriptsPane::stopScripts()
{
    ScriptRunner *r = runner();
    // The wait has no time limit: the caller blocks until each thread has answered its stop
    // request. The list must not change in this loop, so removal comes afterwards.
    for (LiveRunThread *t : qAsConst(r->threads)) {
        t->requestStop();
        t->wait();
    }
    while (!r->threads.isEmpty())
        removeThread(r->threads.first());
    LiveRunInterpreter *live = LiveRunInterpreter::installed();
    // Reached only when no thread is left in the list, so none of this view's scripts runs on
    // after stopAll.
    if (live && live->isLinked()) {
        QThread::msleep(100);
        live->stopAll();
    }
}

void ScriptsPane::removeThread(LiveRunThread *thread)
{
    ScriptRunner *r = runner();
    // A thread that stopScripts has already removed (and deleted later) may still report its
    // end through the queued signal; it must not be deleted or reported twice.
    if (!r->threads.contains(thread))
        return;
    r->threads.removeAll(thread);
    thread->deleteLater();
    // Only the removal that empties the list reports the end: with two threads, the first to
    // finish emits nothing.
    if (r->threads.isEmpty())
        emit runStatusChanged(false);
}

void ScriptsPane::OnThreadEnd()
{
    // Compared by address only: the sender may be gone already.
    QObject *s = sender();
    ScriptRunner *r = runner();
    for (LiveRunThread *t : qAsConst(r->threads))
        if (static_cast<QObject *>(t) == s) {
            // Removal changes the list being looped over, so the return must follow at once.
            removeThread(t);
            return;
        }
}

bool ScriptsPane::event(QEvent *e)
{
    // The cast rests on the event number alone, so whatever is posted under it must be a TEvent of
    // exactly this value type. Without a panel the value is dropped, but the event still counts as
    // handled.
    if (e->type() == QEvent::Type(event_types::kBlockText)) {
        const LiveRunText &v = static_cast<TEvent<LiveRunText> *>(e)->value();
        if (DebugPanelApi *p = runner()->debugPanel)
            p->setItemValue(v.first, v.second);
        return true;
    }
    if (e->type() == QEvent::Type(event_types::kBlockValue)) {
        const LiveRunNumber &v = static_cast<TEvent<LiveRunNumber> *>(e)->value();
        if (ChartPanelApi *p = runner()->chartPanel)
            p->addValue(v.first, v.second);
        return true;
    }
    return QGraphicsView::event(e);
}

void ScriptsPane::setupDebugListener(KVBlockBase *block)
{
    if (!block)
        return;
    ScriptRunner *r = runner();
    const int id = OpcodeMap::idOf(block->opcode);
    // Disconnecting first leaves one connection per signal however often this runs. It is called
    // last, so renaming a new block does not reach onBlockargChanged before the panel knows the
    // block.
    auto rewire = [this, block]() {
        disconnect(block, &KVBlockBase::blockDestroyed, this, &ScriptsPane::onBlockDestroyed);
        connect(block, &KVBlockBase::blockDestroyed, this, &ScriptsPane::onBlockDestroyed);
        disconnect(block, &KVBlockBase::argChanged, this, &ScriptsPane::onBlockargChanged);
        connect(block, &KVBlockBase::argChanged, this, &ScriptsPane::onBlockargChanged);
    };
    auto argText = [block]() {
        BlockArgBase *a = block->argAt(0);
        return a ? a->value.toString() : block->argValues.value(0);
    };
    // The hasChart test lets setupDebugListeners walk the whole canvas repeatedly: registered
    // blocks keep their name.
    if (id == kChartOpcodeId && r->chartPanel && !r->chartPanel->hasChart(block)) {
        ChartPanelApi *p = r->chartPanel;
        QString name = argText();
        if (p->hasName(name, nullptr)) {
            QString candidate;
            // The counter runs on across blocks. From 0, a taken "a" tries "a1", then "a2"; if
            // "a2" is free, the next clash, on "b", starts at "b3". The result is written back to
            // the block so that slot and panel agree.
            do
                candidate = name + QString::number(++r->chartCounter);
            while (p->hasName(candidate, nullptr));
            name = candidate;
            block->setArgValue(0, name);
        }
        p->setChartName(block, name);
        p->revealOnce();
        rewire();
    } else if (id == kDebugOpcodeId) {
        qDebug() << "setupDebugListener ==== " << block;
        if (r->debugPanel && !r->debugPanel->hasItem(block)) {
            DebugPanelApi *p = r->debugPanel;
            QString name = argText();
            if (p->hasKey(name)) {
                QString candidate;
                do
                    candidate = name + QString::number(++r->debugCounter);
                while (p->hasKey(candidate));
                name = candidate;
                block->setArgValue(0, name);
            }
            p->setItemKey(block, name);
            p->revealOnce();
            rewire();
        }
    }
}

namespace {
// Whether another block of the opcode on the canvas carries the name in its first slot.
bool nameUsedOnCanvas(ScriptModel *model, int opcodeId, const QString &name, const KVBlockBase *owner)
{
    if (!model)
        return false;
    bool used = false;
    for (KVBlockBase *top : model->scripts())
        KVBlockBase::visit(top, [&](KVBlockBase *b) {
            // The visit goes on after a match, so this test keeps later blocks from overwriting
            // the result. Skipping the owner stops a block from clashing with its own name.
            if (used || b == owner || OpcodeMap::idOf(b->opcode) != opcodeId)
                return;
            BlockArgBase *a = b->argAt(0);
            used = (a ? a->value.toString() : b->argValues.value(0)) == name;
        });
    return used;
}
} // namespace

void ScriptRunner::installNameChecks(ScriptModel *model)
{
    // The lookups can outlive the model. Once it is gone the pointer reads null: no block counts
    // as on the canvas and no name as used.
    QPointer<ScriptModel> view(model);
    UniqueNameCheck::setCanvasTest([view](const KVBlockBase *block) {
        return view && block && block->scene() == view->scene();
    });
    UniqueNameCheck::setDebugLookup([view](const QString &name, const KVBlockBase *owner) {
        return nameUsedOnCanvas(view, kDebugOpcodeId, name, owner);
    });
    UniqueNameCheck::setChartLookup([view](const QString &name, const KVBlockBase *owner) {
        return nameUsedOnCanvas(view, kChartOpcodeId, name, owner);
    });
}

void ScriptRunner::clearNameChecks()
{
    UniqueNameCheck::setCanvasTest(nullptr);
    UniqueNameCheck::setDebugLookup(nullptr);
    UniqueNameCheck::setChartLookup(nullptr);
}

void ScriptsPane::setupDebugListeners()
{
    for (KVBlockBase *top : runner()->model()->scripts())
        KVBlockBase::visit(top, [this](KVBlockBase *b) { setupDebugListener(b); });
}

void ScriptsPane::onBlockargChanged(BlockArgBase *p_arg, int p_index)
{
    qDebug() << "ScriptsPane::onBlockargChanged";
    auto *block = qobject_cast<KVBlockBase *>(sender());
    // Only slot 0 holds the panel key, so edits to other slots are ignored.
    if (!block || p_index != 0)
        return;
    const QString text = p_arg ? p_arg->value.toString() : block->argValues.value(0);
    const int id = OpcodeMap::idOf(block->opcode);
    ScriptRunner *r = runner();
    if (id == kDebugOpcodeId && r->debugPanel)
        r->debugPanel->setItemKey(block, text);
    else if (id == kChartOpcodeId && r->chartPanel)
        r->chartPanel->setChartName(block, text);
}

void ScriptsPane::onBlockDestroyed(KVBlockBase *p_block)
{
    if (!p_block)
        return;
    ScriptRunner *r = runner();
    // The block is being destroyed: its opcode is still readable, but it is used as a key only.
    const int id = OpcodeMap::idOf(p_block->opcode);
    if (id == kDebugOpcodeId && r->debugPanel)
        r->debugPanel->removeItem(p_block);
    else if (id == kChartOpcodeId && r->chartPanel)
        r->chartPanel->removeChart(p_block);
}

/*
 * Keeps three process-wide callbacks and combines them to tell whether a block may take a name.
 * The canvas test runs first, and a panel lookup is asked only about blocks it accepts.
 */
#include "args/UniqueNameCheck.h"

#include <utility>

namespace {

struct Hooks {
    UniqueNameCheck::OnCanvas onCanvas;
    UniqueNameCheck::NameTaken chartTaken;
    UniqueNameCheck::NameTaken debugTaken;
};

Hooks &hooks()
{
    static Hooks h;
    return h;
}

bool nameFree(const UniqueNameCheck::NameTaken &taken, const QString &name,
              const KVBlockBase *owner)
{
    const Hooks &h = hooks();
    // Without a canvas test no block counts as on the canvas, so every name is free even when a
    // lookup is set.
    if (!h.onCanvas || !h.onCanvas(owner))
        return true;
    if (!taken)
        return true;
    // The owner goes along so that the lookup can leave out the block's own item.
    return !taken(name, owner);
}

}  // namespace

void UniqueNameCheck::setCanvasTest(OnCanvas test)
{
    hooks().onCanvas = std::move(test);
}

void UniqueNameCheck::setChartLookup(NameTaken lookup)
{
    hooks().chartTaken = std::move(lookup);
}

void UniqueNameCheck::setDebugLookup(NameTaken lookup)
{
    hooks().debugTaken = std::move(lookup);
}

bool UniqueNameCheck::chartNameFree(const QString &name, const KVBlockBase *owner)
{
    return nameFree(hooks().chartTaken, name, owner);
}

bool UniqueNameCheck::debugKeyFree(const QString &name, const KVBlockBase *owner)
{
    return nameFree(hooks().debugTaken, name, owner);
}

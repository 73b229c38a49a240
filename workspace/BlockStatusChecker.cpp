/*
 * Starts the zoom animation on misplaced blocks, stops it on well placed ones and returns whether
 * no misplaced block was found. The parameter check goes script by script, because the top block
 * decides; the break check flattens the scripts and climbs the parents of each break block.
 * Neither stops at the first misplaced block, so the animations of the later ones are brought up
 * to date too.
 */
#include "workspace/BlockStatusChecker.h"

#include "app/core/Constants.h"
#include "blocks/KVBlockBase.h"
#include "app/core/OpcodeMap.h"

#include <QSet>

namespace {
const QSet<QString> &loopOpcodes()
{
    static const QSet<QString> set{OpcodeMap::nameOf(303), OpcodeMap::nameOf(301), OpcodeMap::nameOf(302),
                                   OpcodeMap::nameOf(308)};
    return set;
}
} // namespace

bool BlockStatusChecker::checkParamBlocks(const QList<KVBlockBase *> &scripts)
{
    bool result = true;
    for (KVBlockBase *top : scripts) {
        QList<KVBlockBase *> params;
        KVBlockBase::visit(top, [&params](KVBlockBase *b) {
            if (b->opcode == kOpGetParam)
                params << b;
        });
        if (params.isEmpty())
            continue;
        const bool inDefinition = top->opcode == kOpProcDef;
        for (KVBlockBase *p : qAsConst(params)) {
            if (inDefinition && top->argNames.contains(p->spec)) {
                p->stopZoomAnimation();
            } else {
                p->startZoomAnimation();
                result = false;
            }
        }
    }
    return result;
}

bool BlockStatusChecker::checkBreakBlocks(const QList<KVBlockBase *> &scripts)
{
    bool result = true;
    const QString breakOp = OpcodeMap::nameOf(304);
    for (KVBlockBase *b : KVBlockBase::collectBlocks(scripts)) {
        if (b->opcode != breakOp)
            continue;
        if (isInsideLoop(b)) {
            b->stopZoomAnimation();
        } else {
            b->startZoomAnimation();
            result = false;
        }
    }
    return result;
}

bool BlockStatusChecker::checkAll(const QList<KVBlockBase *> &scripts)
{
    // Both results are taken before the && so that a failed parameter check cannot skip the break
    // check and leave its animations as they were.
    const bool params = checkParamBlocks(scripts);
    const bool breaks = checkBreakBlocks(scripts);
    return params && breaks;
}

bool BlockStatusChecker::isInsideLoop(KVBlockBase *block)
{
    KVBlockBase *current = block;
    while (KVBlockBase *p = current ? current->parentBlock() : nullptr) {
        // A loop counts only when the climb enters it through subStack1. A break hanging from the
        // loop by another link keeps climbing and may still find an outer loop.
        if (loopOpcodes().contains(p->opcode) && p->subStack1 == current)
            return true;
        current = p;
    }
    return false;
}

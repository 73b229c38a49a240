#pragma once
// The uniqueness checks of the name slots of the chart and debugger blocks: a block on the
// script canvas may not take a name that the chart panel (debug panel) already holds for
// another block. Blocks outside the canvas (in a palette) and a block's own item never clash.
//
// The canvas and the panels belong to other parts of the program, so they plug in here when
// they are made: the canvas with a test "does this block stand in my scene", each panel with
// its lookup (ChartBar::hasName, DebugView::hasKey). A hook that is not set, or set back to
// null (a panel that goes away must do so), makes the check accept.

#include <QString>

#include <functional>

class KVBlockBase;

class UniqueNameCheck
{
public:
    using OnCanvas = std::function<bool(const KVBlockBase *block)>;
    using NameTaken = std::function<bool(const QString &name, const KVBlockBase *block)>;

    static void setCanvasTest(OnCanvas test);
    static void setChartLookup(NameTaken lookup);
    static void setDebugLookup(NameTaken lookup);

    // True when name may be given to owner's chart (debug) item.
    static bool chartNameFree(const QString &name, const KVBlockBase *owner);
    static bool debugKeyFree(const QString &name, const KVBlockBase *owner);
};

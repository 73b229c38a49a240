#include "codegen/ModuleCodeAiPatrol.h"

#include "codegen/CodeGen.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;

// The _r4 variants (2509 to 2513) share the rows of their originals. The AI menus count
// from 0 ("pos") or 1 ("pos+1") and log nothing for an unknown item.
const CallRow kRows[] = {
    {{2496, 2509}, 5, St, "Init_lane", "0 pos/patrol_mode:1 2 3 4"},
    {{2497}, 3, St, "patr_road1", "pos/crosswalk:0 1 2"},
    {{2498}, 2, St, "patr_time1", "*"},
    {{2499}, 3, St, "patr_turn1", "*"},
    {{2500}, 1, St, "patr_XL", "*"},
    {{2501}, 3, St, "patr_road2", "pos/intersections:0 1 2"},
    {{2502}, 2, St, "patr_time2", "*"},
    {{2503}, 3, St, "patr_turn2", "*"},
    {{2504}, 1, St, "patr_XX", "*"},
    {{2505, 2510}, 2, Val, "AI_read_value", "0 pos+1/data_catalog:1"},
    {{2506, 2511}, 2, Val, "AI_read_value", "0 pos+1/data_catalog:1"},
    {{2507, 2512}, 1, Val, "AI_read_value", "0 =1"},
    {{2508, 2513}, 2, St, "AI_set", "0 =127 pos+1/ai_status:1"},
};

}  // namespace

bool ModuleCodeAiPatrol::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    out = gen->callRow(*row, args);
    return true;
}

}  // namespace code_gen

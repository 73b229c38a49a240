/*
 * Turns AI lane-patrol and recognition blocks into controller calls by means of one constant
 * table. generate finds the row of an opcode id with findRow and lets the asking generator write
 * the call, so the table itself holds nothing specific to C or Python. An id without a row is
 * declined and stays open to the next module.
 */
#include "codegen/ModuleCodeAiPatrol.h"

#include "codegen/CodeGen.h"

#include "app/core/OpcodeIds.h"

namespace code_gen {

namespace {

constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;

// The _r4 variants share the rows of their originals. The AI menus count
// from 0 ("pos") or 1 ("pos+1") and log nothing for an unknown item.
const CallRow kRows[] = {
    {{op::ai_patrol_init_lane, op::ai_patrol_init_lane_r4}, 5, St, "Init_lane", "0 pos/patrol_mode:1 2 3 4"},
    {{op::ai_patrol_road1}, 3, St, "patr_road1", "pos/crosswalk:0 1 2"},
    {{op::ai_patrol_time1}, 2, St, "patr_time1", "*"},
    {{op::ai_patrol_turn1}, 3, St, "patr_turn1", "*"},
    {{op::ai_patrol_XL}, 1, St, "patr_XL", "*"},
    {{op::ai_patrol_road2}, 3, St, "patr_road2", "pos/intersections:0 1 2"},
    {{op::ai_patrol_time2}, 2, St, "patr_time2", "*"},
    {{op::ai_patrol_turn2}, 3, St, "patr_turn2", "*"},
    {{op::ai_patrol_XX}, 1, St, "patr_XX", "*"},
    {{op::ai_face_recognition, op::ai_face_recognition_r4}, 2, Val, "AI_read_value", "0 pos+1/data_catalog:1"},
    {{op::ai_learning_recognition, op::ai_learning_recognition_r4}, 2, Val, "AI_read_value", "0 pos+1/data_catalog:1"},
    {{op::ai_card_recognition, op::ai_card_recognition_r4}, 1, Val, "AI_read_value", "0 =1"},
    {{op::ai_light, op::ai_light_r4}, 2, St, "AI_set", "0 =127 pos+1/ai_status:1"},
};

}  // namespace

bool ModuleCodeAiPatrol::generate(CodeGen *gen, int id, const QJsonArray &args, QString &out)
{
    const CallRow *row = findRow(kRows, id);
    if (!row)
        return false;
    // A wrong argument count gives empty text here, but the id still counts as handled and no
    // later module is asked.
    out = gen->callRow(*row, args);
    return true;
}

}  // namespace code_gen

// Debugging commands, the sixteen sub-task hats and the variable commands.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addDebugBlocks()
{
    static const RowDef kRows[] = {
        {2000, " ", "{k_debug}: {k_data} %s : %n", {"1", ""}}, // debugger
        {2001, " ", "{k_debug}: {k_chart} %s : %n", {"1", ""}}, // chart
    };
    appendRows(kRows, 13);
}

void BlockCatalogue::addSubTaskBlocks()
{
    static const RowDef kRows[] = {
        {400, "h", "{k_subtask}", {}}, // sub_task
        {401, "h", "{k_subtask}", {}}, // sub_task_1
        {402, "h", "{k_subtask}", {}}, // sub_task_2
        {403, "h", "{k_subtask}", {}}, // sub_task_3
        {404, "h", "{k_subtask}", {}}, // sub_task_4
        {405, "h", "{k_subtask}", {}}, // sub_task_5
        {406, "h", "{k_subtask}", {}}, // sub_task_6
        {407, "h", "{k_subtask}", {}}, // sub_task_7
        {408, "h", "{k_subtask}", {}}, // sub_task_8
        {409, "h", "{k_subtask}", {}}, // sub_task_9
        {410, "h", "{k_subtask}", {}}, // sub_task_10
        {411, "h", "{k_subtask}", {}}, // sub_task_11
        {412, "h", "{k_subtask}", {}}, // sub_task_12
        {413, "h", "{k_subtask}", {}}, // sub_task_13
        {414, "h", "{k_subtask}", {}}, // sub_task_14
        {415, "h", "{k_subtask}", {}}, // sub_task_15
    };
    appendRows(kRows, 11);
}

void BlockCatalogue::addVariableBlocks()
{
    static const RowDef kRows[] = {
        {801, " ", "{k_set_var} %m.var {k_to} %n", {"", "0"}}, // setVar:to:
        {802, " ", "{k_var} %m.var {k_increase} %n", {"", "1"}}, // changeVar:by:
    };
    appendRows(kRows, 7);
}

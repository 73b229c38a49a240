#pragma once
// One row of a call table: the opcode ids that share it, the argument count the block must
// carry, the function written, whether it is a statement or a value, and the argument list.
//
// The argument list is a blank-separated list of tokens, each naming one call argument:
//   "*"             every argument of the block unchanged
//   "N"             argument N unchanged (rendered by CodeGen::expression)
//   "N.."           arguments N to the end unchanged
//   "lookup:N"      argument N's plain text through a value lookup (see CodeGen::applyArgToken)
//   "lookup/M:N"    the same with the menu id M (menu positions, first-option tests)
//   "=text"         the fixed text
// An empty list writes the call without arguments.

namespace code_gen {

constexpr int kAnyCount = -1;

enum class CallKind { Statement, Value };

struct CallRow {
    int ids[3];  // 0 marks an unused place (id 0 is the main hat, which no call row has)
    int count;
    CallKind kind;
    const char *name;
    const char *args;
};

}  // namespace code_gen

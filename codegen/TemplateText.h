#pragma once
// The text forms of the statement table: literal text with ${...} parts that the generator
// fills from the block. Literal braces stay text, so "{\n" marker lines are written as they
// stand; only "${" opens a part and the next "}" closes it.
//
// Parts that each language writes its own way (the generator's virtual operations):
//   ${value:N}         argument N as an operand (CodeGen::valueText)
//   ${cond:N}          argument N as a condition; a typed value stands as typed
//   ${cond/F:N}        the same with F for an empty condition (default "0")
//   ${test:N}          argument N as a condition; a typed value counts as empty
//   ${test/F:N}        the same with F for an empty condition
//   ${body:N}          sub-stack N (CodeGen::body)
// Parts written the same in both languages:
//   ${stmt:N}          the statement text of the reporter in argument N (empty for a value)
//   ${text:N}          argument N's plain text as stored
//   ${escaped:N}       the same, escaped for the inside of a string literal
//   ${format:N}        the same with "%" doubled too, for a printf-style format
//   ${var:N}           the code name of the variable argument N names; when there is none
//                      the whole statement is empty
//   ${task}            the task function of a sub-task hat
//   ${op}              the block's opcode name (the operator of an operator block)
//   ${tr:KEY}          the text of the text key KEY
//   ${name(ARGS)}      the value call of name with the argument tokens ARGS (CallRow.h; a
//                      token "N.." passes arguments N to the end); a token naming an argument
//                      that the block does not have is left out
//   ${lookup:N}        any other argument token of CallRow.h, its result as text
// Sections, kept or dropped as a whole:
//   ${?reporter:N} ... ${|} ... ${/}   argument N is a reporter block (else the second part)
//   ${?blocks:N} ... ${/}              argument N is a sub-stack that holds blocks
//   ${?arg:N} ... ${/}                 the block has an argument N

#include <QJsonArray>
#include <QString>

class CodeGen;

namespace code_gen {

// The text of form for block (its argument array args: the block from element 2 on).
QString expandTemplate(CodeGen &gen, const char *form, const QJsonArray &block, const QJsonArray &args);

// What is wrong with form (an unclosed part or section, an unknown part or section test, a
// stray ${|} or ${/}); empty when nothing is. Argument tokens are checked against gen.
QString templateProblem(CodeGen &gen, const char *form);

}  // namespace code_gen

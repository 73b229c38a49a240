#pragma once
// The rows of the validator registry as constant data: one row per (opcode, argument index)
// with its validators in run order. ArgValidator::initRegistry() makes the validators from
// these rows at start-up, in row order.

class ValidatorRows
{
public:
    // One validator. Messages and patterns are UTF-8 literals.
    struct Def {
        enum Kind : unsigned char {
            IntRange,      // MinMaxValidator, mode integer: min, max
            DecimalRange,  // MinMaxValidator, mode decimal: min, max
            Pattern,       // RegExpValidator: pattern
            MaxLength,     // CharLenValidator: max is the length limit
            DenyBlock,     // DenyBlockValidator: fixed message, message unused
            ChartName,     // ProxyValidator with the chart-name check
            DebugKey,      // ProxyValidator with the debug-key check
        };
        Kind kind;
        int min;
        int max;
        const char *pattern;
        const char *message;
        // The message is a text key, looked up when the validator is made, and suffix is
        // appended to the looked-up text.
        bool translated;
        const char *suffix;
    };

    struct Row {
        int opcodeId;  // the registry key is OpcodeMap::nameOf(opcodeId)
        int argIndex;
        const Def *validators;
        int count;
    };

    static const Row kRows[];
    static const int kRowCount;
};

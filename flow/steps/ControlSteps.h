#pragma once
// The control and task steps without parameters: each writes one fixed line, or nothing. The
// task head and the column break act through the canvas and the program builder instead.

#include "flow/canvas/StepKinds.h"

namespace flow {

// One fixed line in each language; no dialog, the common element.
template <class Step>
class FixedTextStep : public plainmodule
{
public:
    using plainmodule::plainmodule;
    QString getCCode() override { return QString::fromLatin1(Step::kCText); }
    QString getPythonCode() override { return QString::fromLatin1(Step::kPythonText); }
    supermodule *clone() override { return new Step(static_cast<const Step &>(*this)); }
};

// Sets the controller's seconds back to 0.
class resetmodule : public FixedTextStep<resetmodule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "reset_time();\n";
    static constexpr const char *kPythonText = "Volturn.reset_time()\n";
};

// Leaves the innermost loop around it.
class breakmodule : public FixedTextStep<breakmodule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "break;\n";
    static constexpr const char *kPythonText = "break\n";
};

// Returns from the sub-program, or ends the main program or task it stands in.
class subreturnmodule : public FixedTextStep<subreturnmodule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = "return;\n";
    static constexpr const char *kPythonText = "return\n";
};

// Ends the program or task being run; the same text as the return.
class endtaskmodule : public FixedTextStep<endtaskmodule>
{
public:
    using FixedTextStep::FixedTextStep;
    static constexpr const char *kCText = subreturnmodule::kCText;
    static constexpr const char *kPythonText = subreturnmodule::kPythonText;
};

// Heads a parallel task: it writes nothing, the builder gives the chain below it a function.
class newtaskmodule : public plainmodule
{
public:
    using plainmodule::plainmodule;
    supermodule *clone() override { return new newtaskmodule(*this); }
};

} // namespace flow

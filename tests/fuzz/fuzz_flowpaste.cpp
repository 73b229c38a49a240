// Fuzz target of the chain paste: the bytes as the clipboard's chain text, pasted onto a canvas
// as the paste command pastes it, then undone, redone and undone again. A text past the chain
// limits pastes nothing.
#include "FuzzApp.h"
#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/moduleUndoCommand.h"
#include "flow/core/VariableDatabase.h"
#include "flow/steps/StepClasses.h"

#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace flow;

namespace {
TQProgramView *canvas;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApplication();
    installStepClasses();
    buildModuleTypeTables();
    buildVariableTables();
    canvas = new TQProgramView;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    canvas->clearCanvas();
    canvas->resetProgramModel();
    QUndoStack *stack = canvas->currentUndoStack();
    stack->push(new moduleUndoCommand::pasteCommand(canvas, 40, 40, text));
    if (programModel().moduleMap.size() > ChainLimits::kMaxSteps)
        std::abort();
    TQProgramView::chainDocument(canvas->mainStep());
    stack->undo();
    stack->redo();
    stack->undo();
    return 0;
}

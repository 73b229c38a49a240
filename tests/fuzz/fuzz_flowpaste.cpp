// Fuzz target of the chain paste: the bytes as the clipboard's chain text, pasted onto a canvas
// as the paste command pastes it, then undone, redone and undone again. A text past the chain
// limits pastes nothing; every step a paste builds is saved with the project.
#include "FuzzApp.h"
#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/moduleUndoCommand.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/project/ProjectFile.h"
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
    // Every step the paste built stands in a chain, and so is saved with the project.
    int built = 0;
    for (QGraphicsItem *item : canvas->programScene()->items())
        built += dynamic_cast<supermodule *>(item) != nullptr;
    const QString name = QStringLiteral("paste");
    if (ProjectFile::xmlPart(*canvas, &name).count("<module ") != built)
        std::abort();
    TQProgramView::chainDocument(canvas->mainStep());
    stack->undo();
    stack->redo();
    stack->undo();
    return 0;
}

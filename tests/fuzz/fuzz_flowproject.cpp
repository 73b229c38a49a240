// Fuzz target of the flowchart project reader: the bytes as a kqf file (XML part, checksum,
// action block) read as the main window reads one, built onto a canvas, written out again and
// turned into program text. A chart past the limits must never be built.
#include "FuzzApp.h"
#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/actions/ActionImage.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/StepClasses.h"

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
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    ActionImage block;
    block.takeFileBytes(bytes);
    if (block.bytes().size() != ProjectFile::kActionBlockSize)
        std::abort();
    const ProjectFile::Parsed parsed = ProjectFile::parse(bytes);
    if (parsed.result != ProjectFile::Loaded)
        return 0;
    ProjectFile::apply(*canvas, parsed.doc);
    if (programModel().moduleMap.size() > ChainLimits::kMaxSteps)
        std::abort();
    const QString name = parsed.downloadName;
    ProjectFile::xmlPart(*canvas, &name);
    buildProgramText();
    buildCurrentProgramText(TextKind::Python);
    return 0;
}

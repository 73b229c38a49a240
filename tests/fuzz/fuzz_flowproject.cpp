// Fuzz target of the flowchart project reader: the bytes as a kqf file (XML part, checksum,
// action block) read as the main window reads one, built onto a canvas and turned into program
// text, then saved, opened and saved again. A chart past the limits must never be built; a
// chart built must be written whole, read back as the same steps and saved as the same file
// (the steps' places aside) and the same program text.
#include "FuzzApp.h"
#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/actions/ActionImage.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/StepClasses.h"
#include "flow/steps/formodule.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace flow;

namespace {
TQProgramView *canvas;

int stepsOnCanvas()
{
    int steps = 0;
    for (QGraphicsItem *item : canvas->programScene()->items())
        steps += dynamic_cast<supermodule *>(item) != nullptr;
    return steps;
}

// The steps the XML part holds (element names are never escaped, values always are).
int stepsWritten(const QByteArray &xml)
{
    return xml.count("<module ");
}

// The XML part without the places of the steps (nor the checksum, which covers them): a step
// after a column break inside a branch is laid out from where the steps after it stood, so its
// place may move on every open; the steps and their settings may not.
QByteArray withoutPlaces(const QByteArray &xml)
{
    static const QRegularExpression place(QStringLiteral(" [xy]=\"[^\"]*\"|<tagCheck [^>]*>"));
    return QString::fromUtf8(xml).remove(place).toUtf8();
}

// The XML part read back onto the canvas; aborts when the reader refuses what it wrote.
void reopen(const QByteArray &xml, const QByteArray &block)
{
    const ProjectFile::Parsed parsed = ProjectFile::parse(xml + block);
    if (parsed.result != ProjectFile::Loaded)
        std::abort();
    ProjectFile::apply(*canvas, parsed.doc);
}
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
    forLoopCounter = 0;
    const QString cText = buildProgramText();
    buildCurrentProgramText(TextKind::Python);
    // Save, open, save: every step built is written, and what is written reads back as the
    // same chart, which saves as the same file and the same program text.
    const int built = stepsOnCanvas();
    const QByteArray saved = ProjectFile::xmlPart(*canvas, &name);
    if (stepsWritten(saved) != built)
        std::abort();
    reopen(saved, block.bytes());
    if (stepsOnCanvas() != built)
        std::abort();
    const QByteArray again = ProjectFile::xmlPart(*canvas, &name);
    reopen(again, block.bytes());
    if (withoutPlaces(ProjectFile::xmlPart(*canvas, &name)) != withoutPlaces(again) || stepsOnCanvas() != built)
        std::abort();
    forLoopCounter = 0;
    if (buildProgramText() != cText)
        std::abort();
    return 0;
}

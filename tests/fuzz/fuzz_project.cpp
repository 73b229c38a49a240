// Fuzz target of the project reader: the bytes as a project file opened as the main window
// opens one (archive or plain JSON, document checks), then put onto a canvas and saved again.
#include "FuzzApp.h"
#include "common/Config.h"
#include "app/window/Startup.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir *folder;
ScriptsPane *canvas;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApplication();
    Config::load();
    startBlockIdeServices();
    // Start-up may have set up the program's own log.
    silenceLog();
    folder = new QTemporaryDir;
    canvas = new ScriptsPane;
    canvas->resetCanvas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("input.kvj"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ProjectFile project;
    if (ProjectIO::open(path, &project).ok()) {
        canvas->resetCanvas();
        canvas->model()->applyProject(project.project);
        canvas->model()->snapshot();
    }
    return 0;
}

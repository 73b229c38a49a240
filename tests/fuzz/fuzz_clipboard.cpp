// Fuzz target of the clipboard reader: the bytes as the block format's clipboard data, decoded
// (with the older code pages) and read as a pasted project is, then written back.
#include "FuzzApp.h"
#include "common/Config.h"
#include "app/window/Startup.h"
#include "blocks/BlockClipboard.h"
#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "workspace/ProjectIO.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApplication();
    Config::load();
    startBlockIdeServices();
    // Start-up may have set up the program's own log.
    silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QJsonDocument document;
    if (!BlockClipboard::decode(QByteArray(reinterpret_cast<const char *>(data), int(size)), &document))
        return 0;
    ProjectContent content;
    QString error;
    if (ProjectIO::fromJson(document.object(), &content, &error, false) == 0) {
        for (KVBlockBase *top : qAsConst(content.scripts))
            BlockJson::toJsonArray(top);
        for (BrikkaComment *comment : qAsConst(content.comments))
            comment->toJson();
    }
    qDeleteAll(content.comments);
    qDeleteAll(content.scripts);
    return 0;
}

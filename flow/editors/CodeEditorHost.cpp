/*
 * Keeps the one pointer through which the code editors reach their host; a new install replaces
 * the old.
 */
#include "flow/editors/CodeEditorHost.h"

#include <QtGlobal>

namespace flow {

namespace {
CodeEditorHost *sHost = nullptr;
}

CodeEditorHost &codeEditorHost()
{
    if (!sHost)
        qFatal("The code editors' host was not installed");
    return *sHost;
}

void installCodeEditorHost(CodeEditorHost *host)
{
    sHost = host;
}

} // namespace flow

/*
 * Puts the code editors' work folder at the data folder.
 */
#include "flow/editors/EditorFolder.h"

#include "flow/core/DataFolder.h"

namespace flow {

QString editorWorkFolder()
{
    return dataFolder();
}

} // namespace flow

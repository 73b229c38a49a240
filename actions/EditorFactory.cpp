#include "actions/EditorFactory.h"

#include "actions/HumanEditor.h"
#include "actions/MainWidget.h"

#include <algorithm>
#include <iterator>

namespace actions {
namespace {
// The humanoid and the table controllers edit their actions in tables.
const int kTableEditorTypes[] = {20, 4, 14};
} // namespace

EditorBase *createActionEditor(int controllerType, QWidget *parent)
{
    if (std::find(std::begin(kTableEditorTypes), std::end(kTableEditorTypes), controllerType)
        != std::end(kTableEditorTypes))
        return new HumanEditor(parent);
    return new MainWidget(parent);
}

} // namespace actions

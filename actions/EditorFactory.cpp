#include "actions/EditorFactory.h"

#include "actions/MainWidget.h"

namespace actions {

EditorBase *createActionEditor(int controllerType, QWidget *parent)
{
    Q_UNUSED(controllerType)
    return new MainWidget(parent);
}

} // namespace actions

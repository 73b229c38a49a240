/*
 * Creates the action model as the editor's child, which owns it.
 */
#include "actions/EditorBase.h"

#include "actions/ActionModel.h"

namespace actions {

EditorBase::EditorBase(QWidget *parent) : QWidget(parent), m_model(new ActionModel(this)) {}

} // namespace actions

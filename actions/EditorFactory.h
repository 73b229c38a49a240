#pragma once

class QWidget;

namespace actions {

class EditorBase;

// The action editor of a controller type, made once with the main window.
EditorBase *createActionEditor(int controllerType, QWidget *parent);

} // namespace actions

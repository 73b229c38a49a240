# The list-and-step editor window and its widgets.
list(APPEND KT_ACTIONS_SOURCES
  ActionDragWidget.cpp ActionDragWidget.h
  ActionEditor.cpp ActionEditor.h
  ActionItemDelegate.cpp ActionItemDelegate.h
  ActionList.cpp ActionList.h
  EditorFactory.cpp EditorFactory.h
  MainWidget.cpp MainWidget.h
  NoRobotNotice.cpp NoRobotNotice.h
  ServePalette.cpp ServePalette.h
  ServeView.cpp ServeView.h
  ServeWheel.cpp ServeWheel.h
  StepMessageView.cpp StepMessageView.h
  StepView.cpp StepView.h
  kvListView.cpp kvListView.h
)

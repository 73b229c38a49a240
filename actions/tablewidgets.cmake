# The table editor's item editors, dials, toolbar and servo panes.
list(APPEND KT_ACTIONS_SOURCES
  HumanServeGroup.cpp HumanServeGroup.h
  PositionConversion.cpp PositionConversion.h
  ServeEdit.cpp ServeEdit.h
  ServeEnableWidget.cpp ServeEnableWidget.h
  ServeGroupBase.cpp ServeGroupBase.h
  ServeGroupWidget.cpp ServeGroupWidget.h
  editactionstoolbar.cpp editactionstoolbar.h
)

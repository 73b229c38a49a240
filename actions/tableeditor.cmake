# The table editor, its robot link and undo commands.
list(APPEND KT_ACTIONS_SOURCES
  ActionUndoCommands.cpp ActionUndoCommands.h
  ActionUndoTarget.h
  HumanEditor.cpp HumanEditor.h
  TableRobotLink.cpp TableRobotLink.h
)

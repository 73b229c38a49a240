# The table editor, its robot link and undo commands.
list(APPEND KT_ACTIONS_SOURCES
)

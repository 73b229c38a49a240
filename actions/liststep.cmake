# The list-and-step editor window and its widgets.
list(APPEND KT_ACTIONS_SOURCES
)

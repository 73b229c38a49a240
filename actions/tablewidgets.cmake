# The table editor's item editors, dials, toolbar and servo panes.
list(APPEND KT_ACTIONS_SOURCES
)

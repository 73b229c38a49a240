# Settings and battery dialogs, hardware debugger, sensor selector, tools dialog.
list(APPEND KT_PANELS_SOURCES
)

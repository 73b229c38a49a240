# Monitor column, chart, servo information and debug value panels.
list(APPEND KT_PANELS_SOURCES
)

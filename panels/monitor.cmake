# Monitor column, chart, servo information and debug value panels.
list(APPEND KT_PANELS_SOURCES
  ChartBar.cpp ChartBar.h
  ChartPlot.cpp ChartPlot.h
  ChartView.cpp ChartView.h
  DebugView.cpp DebugView.h
  MonitorPanelSet.cpp MonitorPanelSet.h
  PanelList.cpp PanelList.h
  ServeInfoItem.cpp ServeInfoItem.h
  ServeInfoView.cpp ServeInfoView.h
  ToolBox.cpp ToolBox.h
)

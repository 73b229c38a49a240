# Settings and battery dialogs, hardware debugger, sensor selector, tools dialog.
list(APPEND KT_PANELS_SOURCES
  # settings, battery, debugger, sensor selector
  HidRequest.cpp HidRequest.h
  SettingsDialog.cpp SettingsDialog.h
  ToolBatteryDialog.cpp ToolBatteryDialog.h
  SensorTypes.cpp SensorTypes.h
  SensorSelector.cpp SensorSelector.h
  KvComboBox.cpp KvComboBox.h
  MotorWidget.cpp MotorWidget.h
  PortWidget.cpp PortWidget.h
  PortFetch.cpp PortFetch.h
  SimulatorDialog.cpp SimulatorDialog.h
)
# tools dialog
list(APPEND KT_PANELS_SOURCES
  PictureFiles.cpp PictureFiles.h
  ProjectRollback.cpp ProjectRollback.h
  ToolsDialog.cpp ToolsDialog.h
)

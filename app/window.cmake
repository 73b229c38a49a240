# The main window's widgets: toolbar and menus, program-name field, controller selector and
# switch, about dialog. The pictures they draw are SVG, loaded through the svg image plugin.
target_sources(kt_ide PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/TQToolBar.cpp ${CMAKE_CURRENT_SOURCE_DIR}/TQToolBar.h
  ${CMAKE_CURRENT_SOURCE_DIR}/AppNameEdit.cpp ${CMAKE_CURRENT_SOURCE_DIR}/AppNameEdit.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ToolbarCommands.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ToolbarCommands.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ControllerSwitch.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ControllerSwitch.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ControllerSelector.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ControllerSelector.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ControllerItemWidget.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ControllerItemWidget.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ControllerItemDelegate.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ControllerItemDelegate.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ControllerDialog.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ControllerDialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/FramelessMover.cpp ${CMAKE_CURRENT_SOURCE_DIR}/FramelessMover.h
  ${CMAKE_CURRENT_SOURCE_DIR}/aboutDialog.cpp ${CMAKE_CURRENT_SOURCE_DIR}/aboutDialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/DeviceServices.cpp ${CMAKE_CURRENT_SOURCE_DIR}/DeviceServices.h
  ${CMAKE_CURRENT_SOURCE_DIR}/PortOpenDailog.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PortOpenDailog.h
)
target_link_libraries(kt_ide PUBLIC Qt5::Svg)

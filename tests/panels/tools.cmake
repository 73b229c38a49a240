# tests of the dialogs
# settings, battery, debugger, sensor selector
kt_add_test(test_settingsdialogs SOURCES test_settingsdialogs.cpp HidScript.h LIBS kt_panels kt_peers RESOURCES)
kt_add_test(test_debugger SOURCES test_debugger.cpp HidScript.h LIBS kt_panels kt_peers RESOURCES)
# tools dialog
kt_add_test(test_toolsdialog SOURCES test_toolsdialog.cpp LIBS kt_ide kt_peers RESOURCES)
target_compile_definitions(test_toolsdialog PRIVATE KT_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")

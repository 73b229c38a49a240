# tests of the dialogs
# settings, battery, debugger, sensor selector
kt_add_test(test_settingsdialogs SOURCES test_settingsdialogs.cpp HidScript.h LIBS kt_panels kt_peers RESOURCES)
kt_add_test(test_debugger SOURCES test_debugger.cpp HidScript.h LIBS kt_panels kt_peers RESOURCES)

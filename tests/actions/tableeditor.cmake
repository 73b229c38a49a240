# tests of this part
kt_add_test(test_humaneditor SOURCES test_humaneditor.cpp LIBS kt_actions RESOURCES)
kt_add_test(test_tablerobotlink SOURCES test_tablerobotlink.cpp LIBS kt_actions kt_peers RESOURCES)
kt_add_test(test_humaneditor_shots SOURCES test_humaneditor_shots.cpp LIBS kt_actions RESOURCES)
kt_add_test(test_humaneditor_window SOURCES test_humaneditor_window.cpp LIBS kt_ide RESOURCES)

# tests of this part
kt_add_test(test_liststep_editor SOURCES test_liststep_editor.cpp LIBS kt_actions RESOURCES)
kt_add_test(test_liststep_window SOURCES test_liststep_window.cpp LIBS kt_ide RESOURCES)
kt_add_test(test_liststep_robot SOURCES test_liststep_robot.cpp LIBS kt_ide kt_peers RESOURCES)

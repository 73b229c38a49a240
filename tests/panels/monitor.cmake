# tests of the monitor panels
kt_add_test(test_toolbox SOURCES test_toolbox.cpp LIBS kt_panels RESOURCES)
kt_add_test(test_listpanels SOURCES test_listpanels.cpp LIBS kt_panels RESOURCES)
kt_add_test(test_monitorwiring SOURCES test_monitorwiring.cpp LIBS kt_ide RESOURCES)
kt_add_test(test_monitorshots SOURCES test_monitorshots.cpp LIBS kt_ide RESOURCES)

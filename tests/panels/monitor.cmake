# tests of the monitor panels
kt_add_test(test_toolbox SOURCES test_toolbox.cpp LIBS kt_panels RESOURCES)
kt_add_test(test_listpanels SOURCES test_listpanels.cpp LIBS kt_panels kt_peers RESOURCES)
kt_add_test(test_monitorwiring SOURCES test_monitorwiring.cpp LIBS kt_ide RESOURCES)
kt_add_test(test_monitorshots SOURCES test_monitorshots.cpp LIBS kt_ide RESOURCES)
kt_add_test(test_servopanel SOURCES test_servopanel.cpp LIBS kt_panels kt_ide_host kt_peers RESOURCES)
target_compile_definitions(test_servopanel PRIVATE KT_PANELS_TESTS="${CMAKE_CURRENT_SOURCE_DIR}")

kt_add_test(test_opcodemap SOURCES test_opcodemap.cpp LIBS kt_core)
kt_add_test(test_codeids SOURCES test_codeids.cpp LIBS kt_core)
kt_add_test(test_statictables SOURCES test_statictables.cpp LIBS kt_core)
kt_add_test(test_pythontoc SOURCES test_pythontoc.cpp LIBS kt_core)

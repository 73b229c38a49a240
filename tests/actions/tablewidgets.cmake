# The table editor's item editors, dials, toolbar and servo panes.
kt_add_test(test_tablewidgets SOURCES test_tablewidgets.cpp LIBS kt_actions RESOURCES)
kt_add_test(test_servegroupwidget SOURCES test_servegroupwidget.cpp LIBS kt_actions RESOURCES)
kt_add_test(test_editactionstoolbar SOURCES test_editactionstoolbar.cpp LIBS kt_ide kt_peers RESOURCES)

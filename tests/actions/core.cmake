# Image, live channel and player.
kt_add_test(test_action_image_core SOURCES test_action_image_core.cpp LIBS kt_actions)
target_compile_definitions(test_action_image_core PRIVATE KT_ACTIONS_TESTS="${CMAKE_CURRENT_SOURCE_DIR}")
kt_add_test(test_action_channel_core SOURCES test_action_channel_core.cpp LIBS kt_actions kt_ide_host kt_peers)
kt_add_test(test_action_player_core SOURCES test_action_player_core.cpp LIBS kt_actions kt_peers)
kt_add_test(test_action_link_core SOURCES test_action_link_core.cpp LIBS kt_ide kt_peers RESOURCES)

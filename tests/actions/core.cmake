# Image, live channel and player.
kt_add_test(test_action_image_core SOURCES test_action_image_core.cpp LIBS kt_actions)
target_compile_definitions(test_action_image_core PRIVATE KT_ACTIONS_TESTS="${CMAKE_CURRENT_SOURCE_DIR}")

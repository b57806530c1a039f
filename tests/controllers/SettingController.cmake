quorvel_test(quorvel_setting_controller_tests
  SOURCES SettingControllerTest.cpp SettingListsTest.cpp
  LIBS quorvel_controllers quorvel_printing_pages quorvel_test_support)
target_include_directories(quorvel_setting_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

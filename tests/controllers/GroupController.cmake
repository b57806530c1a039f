quorvel_test(quorvel_group_controller_tests
  SOURCES GroupControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_group_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

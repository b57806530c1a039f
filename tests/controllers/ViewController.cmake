quorvel_test(quorvel_view_controller_tests
  SOURCES ViewControllerTest.cpp
  LIBS quorvel_controllers quorvel_charts quorvel_test_support)
target_include_directories(quorvel_view_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

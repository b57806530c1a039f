quorvel_test(quorvel_user_controller_tests
  SOURCES UserControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_user_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

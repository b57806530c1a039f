quorvel_test(quorvel_auth_controller_tests
  SOURCES AuthControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_auth_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

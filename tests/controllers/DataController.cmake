quorvel_test(quorvel_data_controller_tests
  SOURCES DataControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_data_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

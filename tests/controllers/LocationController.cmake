quorvel_test(quorvel_location_controller_tests
  SOURCES LocationControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_location_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

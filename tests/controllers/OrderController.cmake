quorvel_test(quorvel_order_controller_tests
  SOURCES OrderControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_order_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

quorvel_test(quorvel_product_controller_tests
  SOURCES ProductControllerTest.cpp ProductControllerPriceTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_product_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

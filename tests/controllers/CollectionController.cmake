quorvel_test(quorvel_collection_controller_tests
  SOURCES CollectionControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_collection_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

quorvel_test(quorvel_pickers_tests GUI
  SOURCES PickersTest.cpp FieldsTest.cpp FiltersTest.cpp
  LIBS quorvel_test_support_qml quorvel_controllers Qt6::Quick
  VIEWS quorvel_tiles)
file(RELATIVE_PATH quorvel_here "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quorvel_pickers_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${quorvel_here}")

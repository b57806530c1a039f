quorvel_test(quorvel_lists_tests GUI
  SOURCES ListsTest.cpp PageBackdropsTest.cpp
  LIBS quorvel_test_support_qml ZXing::ZXing Qt6::Quick
  VIEWS quorvel_widgets)
# Relative to the folder the test runs in: no clone's own path on the
# compile line.
file(RELATIVE_PATH quorvel_here "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quorvel_lists_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${quorvel_here}")

quorvel_test(quorvel_lists_tests GUI
  SOURCES ListsTest.cpp
  LIBS quorvel_test_support_qml quorvel_ui quorvel_uiplugin ZXing::ZXing Qt6::Quick)
target_compile_definitions(quorvel_lists_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")

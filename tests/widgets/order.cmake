quorvel_test(quorvel_stepper_table_tests GUI
  SOURCES StepperTableTest.cpp
  LIBS quorvel_test_support_qml quorvel_controllers quorvel_test_support Qt6::Quick
  VIEWS quorvel_orders)
target_compile_definitions(quorvel_stepper_table_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")

quorvel_test(quorvel_inputs_tests GUI
  SOURCES InputsTest.cpp
  LIBS quorvel_test_support_qml quorvel_controllers Qt6::Quick
  VIEWS quorvel_widgets)

quorvel_test(quorvel_switcher_tests GUI
  SOURCES SwitchAccountTest.cpp
  LIBS quorvel_test_support_qml quorvel_ui quorvel_uiplugin Qt6::Quick)

quorvel_test(quorvel_switcher_tests GUI
  SOURCES SwitchAccountTest.cpp
  LIBS quorvel_test_support_qml Qt6::Quick
  VIEWS quorvel_shell_screens)

quorvel_test(quorvel_login_screen_tests GUI
  SOURCES LoginScreenTest.cpp
  LIBS quorvel_test_support_qml Qt6::Quick
  VIEWS quorvel_shell_screens)

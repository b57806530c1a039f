quorvel_test(quorvel_login_screen_tests GUI
  SOURCES LoginScreenTest.cpp
  LIBS quorvel_test_support_qml quorvel_ui quorvel_uiplugin Qt6::Quick)

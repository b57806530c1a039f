quorvel_test(quorvel_session_dialogs_tests GUI
  SOURCES SessionDialogsTest.cpp
  LIBS quorvel_test_support_qml Qt6::Quick
  VIEWS quorvel_shell_screens)

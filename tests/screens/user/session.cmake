quorvel_test(quorvel_session_dialogs_tests GUI
  SOURCES SessionDialogsTest.cpp
  LIBS quorvel_test_support_qml quorvel_ui quorvel_uiplugin Qt6::Quick)

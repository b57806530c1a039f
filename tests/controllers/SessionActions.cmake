quorvel_test(quorvel_session_actions_tests
  SOURCES SessionActionsTest.cpp
  LIBS quorvel_controllers quorvel_test_support)

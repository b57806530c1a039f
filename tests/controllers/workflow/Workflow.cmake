quorvel_test(quorvel_workflow_tests
  SOURCES workflow/WorkflowTest.cpp
  LIBS quorvel_controllers quorvel_test_support)

quorvel_test(quorvel_workflow_tests
  SOURCES workflow/WorkflowTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
# The workflow list frame over its kinds.
quorvel_test(quorvel_workflow_list_tests
  SOURCES workflow/ListControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_workflow_list_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
# The promotions and the income statement.
quorvel_test(quorvel_promotion_tests
  SOURCES workflow/PromotionControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
# The customers and suppliers on the frame.
quorvel_test(quorvel_partner_tests
  SOURCES workflow/PartnerControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_partner_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

quorvel_test(quorvel_data_controller_tests
  SOURCES DataControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_data_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
# The hub as start-up wires it, with the permission checks that read from it.
quorvel_test(quorvel_data_hub_program_tests GUI
  SOURCES DataHubProgramTest.cpp
  LIBS quorvel_app quorvel_test_support quorvel_test_support_qml Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)

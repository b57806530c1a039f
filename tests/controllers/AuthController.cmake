quorvel_test(quorvel_auth_controller_tests
  SOURCES AuthControllerTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_auth_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
# The session's shops across a restart of the real program.
quorvel_test(quorvel_session_shops_program_tests GUI
  SOURCES SessionShopsProgramTest.cpp
  LIBS quorvel_app quorvel_test_support quorvel_test_support_qml Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)
target_include_directories(quorvel_session_shops_program_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

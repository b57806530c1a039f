# The contacts as start-up wires them: the address book's numbers matched on
# the server.
quorvel_test(quorvel_contact_program_tests GUI
  SOURCES ContactProgramTest.cpp
  LIBS quorvel_app quorvel_test_support quorvel_test_support_qml Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)
target_include_directories(quorvel_contact_program_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

quorvel_test(quorvel_product_controller_tests
  SOURCES ProductControllerTest.cpp ProductControllerPriceTest.cpp
  LIBS quorvel_controllers quorvel_test_support)
target_include_directories(quorvel_product_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
# The stored product and group-order lists as start-up restores them.
quorvel_test(quorvel_restored_lists_program_tests GUI
  SOURCES RestoredListsProgramTest.cpp
  LIBS quorvel_app quorvel_test_support quorvel_test_support_qml Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)
target_include_directories(quorvel_restored_lists_program_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
# What a save may upload, across a restart of the real program.
quorvel_test(quorvel_upload_sources_program_tests GUI
  SOURCES UploadSourcesProgramTest.cpp
  LIBS quorvel_app quorvel_test_support quorvel_test_support_qml Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)
target_include_directories(quorvel_upload_sources_program_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

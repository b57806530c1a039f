quorvel_test(quorvel_tiles_tests GUI
  SOURCES HomeSectionsTest.cpp TilePickersTest.cpp TilesTest.cpp CollectionCardTest.cpp
    ShopTilesTest.cpp
    ProductCardViewTest.cpp SmallTileFaceTest.cpp
  LIBS quorvel_test_support_qml quorvel_test_support Qt6::Quick
  VIEWS quorvel_tiles)
target_include_directories(quorvel_tiles_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
file(RELATIVE_PATH quorvel_here "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quorvel_tiles_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${quorvel_here}")
# The small card's painted texts again at a pixel ratio of 2.
add_test(NAME quorvel_tiles_tests_small_face_ratio_2
  COMMAND quorvel_tiles_tests --gtest_filter=SmallTileFace.*
  WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
set_tests_properties(quorvel_tiles_tests_small_face_ratio_2 PROPERTIES
  ENVIRONMENT "QT_SCALE_FACTOR=2;QT_QUICK_CONTROLS_STYLE=Material" TIMEOUT 120)

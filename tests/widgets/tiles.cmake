quorvel_test(quorvel_tiles_tests GUI
  SOURCES HomeSectionsTest.cpp TilePickersTest.cpp TilesTest.cpp CollectionCardTest.cpp
    ShopTilesTest.cpp
    ProductCardViewTest.cpp
  LIBS quorvel_test_support_qml quorvel_test_support Qt6::Quick
  VIEWS quorvel_tiles)
target_include_directories(quorvel_tiles_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")
file(RELATIVE_PATH quorvel_here "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quorvel_tiles_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${quorvel_here}")

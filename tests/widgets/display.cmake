quorvel_test(quorvel_display_tests GUI
  SOURCES DisplayTest.cpp CountdownTest.cpp ContactTest.cpp GalleryTest.cpp SlidesTest.cpp DescriptionTest.cpp
    gallery/GalleryFixtures.h gallery/GalleryFixtures.cpp
  LIBS quorvel_test_support_qml ZXing::ZXing Qt6::Quick
  VIEWS quorvel_tiles)
file(RELATIVE_PATH quorvel_here "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quorvel_display_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${quorvel_here}"
  QUORVEL_PROJECT_VERSION="${PROJECT_VERSION}")

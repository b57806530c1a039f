# The widget gallery's records and pictures, built once for its test and for
# tools/screens.
add_library(quorvel_gallery_fixtures STATIC gallery/GalleryFixtures.h gallery/GalleryFixtures.cpp)
quorvel_target_options(quorvel_gallery_fixtures)
target_include_directories(quorvel_gallery_fixtures PUBLIC "${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(quorvel_gallery_fixtures PUBLIC quorvel_core quorvel_models quorvel_media Qt6::Qml)

quorvel_test(quorvel_display_tests GUI
  SOURCES DisplayTest.cpp CountdownTest.cpp ContactTest.cpp GalleryTest.cpp SlidesTest.cpp DescriptionTest.cpp
  LIBS quorvel_gallery_fixtures quorvel_test_support_qml ZXing::ZXing Qt6::Quick
  VIEWS quorvel_tiles)
file(RELATIVE_PATH quorvel_here "${CMAKE_CURRENT_BINARY_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quorvel_display_tests PRIVATE QUORVEL_WIDGETS_TEST_DIR="${quorvel_here}"
  QUORVEL_PROJECT_VERSION="${PROJECT_VERSION}")

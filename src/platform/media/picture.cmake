# The picture cache the views load network pictures through, and its test
# double.
find_package(Qt6 6.4 REQUIRED COMPONENTS Qml)
target_sources(quorvel_platform PRIVATE
  PictureCache.h PictureCache.cpp
  PictureFixtures.h PictureFixtures.cpp)
target_link_libraries(quorvel_platform PUBLIC Qt6::Qml)

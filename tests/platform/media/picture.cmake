quorvel_test(quorvel_picture_cache_tests
  SOURCES PictureCacheTest.cpp
  LIBS quorvel_platform quorvel_test_support Qt6::Network Qt6::Test)

quorvel_test(quorvel_platform_media_tests GUI
  SOURCES LinkPreviewTest.cpp VideoCompressorTest.cpp CodeReaderTest.cpp FileCacheTest.cpp
  LIBS quorvel_media quorvel_test_support PkgConfig::ZXING_MEDIA)

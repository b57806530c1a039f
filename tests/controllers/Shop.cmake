quorvel_test(quorvel_shop_controller_tests
  SOURCES ShopControllerTest.cpp ShopSavingTest.cpp ShopSearchTest.cpp RecentSearchesTest.cpp DataImportTest.cpp DataImportIdsTest.cpp ImportFaultTest.cpp
  LIBS quorvel_controllers quorvel_stock_controllers quorvel_test_support)
target_include_directories(quorvel_shop_controller_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/..")

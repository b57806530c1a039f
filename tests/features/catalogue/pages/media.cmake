quorvel_test(quorvel_import_products_tests GUI
  SOURCES ImportProductsPageTest.cpp PhotoViewPageTest.cpp ProductTilesTest.cpp
  LIBS quorvel_app quorvel_controllers quorvel_test_support_qml Qt6::Quick
  VIEWS quorvel_products)
target_include_directories(quorvel_import_products_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")

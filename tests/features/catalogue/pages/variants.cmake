quorvel_test(quorvel_product_variants_tests GUI
  SOURCES VariantFormTest.cpp VariantPickersTest.cpp ProductVariantsPageTest.cpp
  LIBS quorvel_app quorvel_controllers quorvel_test_support_qml Qt6::Quick
  VIEWS quorvel_products)
target_include_directories(quorvel_product_variants_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")

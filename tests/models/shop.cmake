quorvel_test(quorvel_shop_records_tests
  SOURCES
    ShopTestSupport.h
    ShopTest.cpp
    ShopTypeTest.cpp
    SellTest.cpp
    PromotionTest.cpp
    PaginationTest.cpp
    SearchTest.cpp
    AttributionRecordsTest.cpp
    ReferenceDataTest.cpp
  LIBS quorvel_models)

quorvel_test(quorvel_catalogue_tests
  SOURCES
    CatalogueTestSupport.h
    PhotoTest.cpp
    ProductTest.cpp
    CollectionTest.cpp
    VariantTest.cpp
    AttributeTest.cpp
    FeatureTest.cpp
    CategoryTest.cpp
    SmallCatalogueRecordsTest.cpp
  LIBS quorvel_models)

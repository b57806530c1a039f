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
    CatalogueStoreTest.cpp
    SmallCatalogueRecordsTest.cpp
  LIBS quorvel_models)
# The store tests open a store of their own; kept out of the unity batch of the record tests.
set_source_files_properties(CatalogueStoreTest.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

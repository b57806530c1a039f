quorvel_test(quorvel_staff_records_tests
  SOURCES AdministratorTest.cpp ShopStoreTest.cpp
  LIBS quorvel_models quorvel_test_support)

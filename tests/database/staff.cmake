quorvel_test(quorvel_staff_store_tests
  SOURCES objectbox/StaffTestStore.h objectbox/StaffStoreTest.cpp
  LIBS quorvel_database quorvel_test_support)

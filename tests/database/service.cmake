quorvel_test(quorvel_store_service_tests
  SOURCES objectbox/SettleTask.h objectbox/ServiceTestStore.h objectbox/ObjectBoxTest.cpp objectbox/OrderQueryTest.cpp
    objectbox/ListQueryTest.cpp objectbox/LookupTest.cpp
  LIBS quorvel_database quorvel_test_support)

quorvel_test(quorvel_people_records_tests
  SOURCES
    PeopleTestSupport.h
    UserTest.cpp
    GuestTokenTest.cpp
    WishWillTest.cpp
    FollowFriendTest.cpp
    AccountTest.cpp
    PeopleStoreTest.cpp
    SmallSocialRecordsTest.cpp
    FeedGiftTest.cpp
  LIBS quorvel_models quorvel_test_support)

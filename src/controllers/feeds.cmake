# The feed, the wishes, the wills and the follows of the buyer side.
target_sources(quorvel_controllers PRIVATE WishItems.h WishController.h WishController.cpp
  WillController.h WillController.cpp FollowController.h FollowController.cpp
  FeedController.h FeedController.cpp)
# The photo search that compares with the pictures this machine holds.
target_sources(quorvel_controllers PRIVATE vision/LocalImageMatching.h vision/LocalImageMatching.cpp)
# The places and the saved addresses the forms offer.
target_sources(quorvel_controllers PRIVATE LocationController.h LocationController.cpp
  AddressController.h AddressController.cpp)

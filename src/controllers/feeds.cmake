# The feed, the wishes, the wills and the follows of the buyer side.
target_sources(quorvel_controllers PRIVATE WishItems.h WishController.h WishController.cpp
  WillController.h WillController.cpp FollowController.h FollowController.cpp
  FeedController.h FeedController.cpp)

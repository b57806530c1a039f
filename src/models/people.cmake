# People and social records: users, guests and tokens, wishes and wills, follows and friends, and
# the accounts the session acts as.
target_sources(quorvel_models PRIVATE
  people/User.h people/User.cpp
  people/Guest.h people/Guest.cpp
  people/Token.h people/Token.cpp
  people/Wish.h people/Wish.cpp
  people/Will.h people/Will.cpp
  people/Follow.h people/Follow.cpp
  people/Friend.h people/Friend.cpp
  people/Account.h people/Account.cpp
  people/Feed.h people/Feed.cpp
  people/Gift.h people/Gift.cpp
  people/Notification.h people/Notification.cpp
  support/SocialJson.h
)

# People and social records: users, guests and tokens, wishes and wills, follows and friends, and
# the accounts the session acts as.
target_sources(quorvel_models PRIVATE
  User.h User.cpp
  Guest.h Guest.cpp
  Token.h Token.cpp
  Wish.h Wish.cpp
  Will.h Will.cpp
  Follow.h Follow.cpp
  Friend.h Friend.cpp
  Account.h Account.cpp
  Feed.h Feed.cpp
  Gift.h Gift.cpp
  Notification.h Notification.cpp
  support/SocialJson.h
)

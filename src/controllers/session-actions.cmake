# The session actions: wishes, follows, wills, codes, username, sharing.
target_sources(quorvel_controllers PRIVATE AuthActions.cpp)

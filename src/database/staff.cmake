# Staff members, shops and branches in the local store; salted password hashes
# (the kinds themselves: entities.cmake).
target_sources(quorvel_database PRIVATE
  objectbox/PasswordHash.h objectbox/PasswordHash.cpp
  objectbox/StaffStore.h objectbox/StaffStore.cpp)
target_link_libraries(quorvel_database PUBLIC OpenSSL::Crypto)

# Staff members, shops and branches in the local store; salted password hashes.
target_sources(quorvel_database PRIVATE
  objectbox/Administrator.h objectbox/Shop.h objectbox/Warehouse.h
  objectbox/PasswordHash.h objectbox/PasswordHash.cpp
  objectbox/StaffStore.h objectbox/StaffStore.cpp)
target_link_libraries(quorvel_database PUBLIC OpenSSL::Crypto)

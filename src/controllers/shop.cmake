# The current shop, the data hub's staff and branches, the local staff sign-in.
target_sources(quorvel_controllers PRIVATE
  ShopController.h ShopController.cpp
  DataController.h DataController.cpp)

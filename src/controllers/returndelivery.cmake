# Returns and deliveries as the order lists start them.
target_sources(quorvel_controllers PRIVATE ReturnController.h ReturnController.cpp
  DeliveryController.h DeliveryController.cpp OrderFollowUps.h OrderFollowUps.cpp)

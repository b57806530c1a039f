# The shop's returns and deliveries on the workflow list frame; the order
# card starts both.
target_sources(quorvel_controllers PRIVATE ShipmentControllers.h
  ReturnController.h ReturnController.cpp
  DeliveryController.h DeliveryController.cpp)

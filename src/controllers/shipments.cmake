# The shop's returns and deliveries on the workflow list frame; the order
# card starts both.
target_sources(quorvel_controllers PRIVATE ShipmentControllers.h
  ReturnController.h ReturnController.cpp
  DeliveryController.h DeliveryController.cpp DeliveryStatistics.cpp DeliveryForm.cpp)
# The rows of the order, delivery and return cards' information panels.
target_sources(quorvel_controllers PRIVATE CardInfoRow.h CardInfoRow.cpp)

# The return and the delivery controllers as the order card starts both.
target_sources(quorvel_controllers PRIVATE ShipmentControllers.h)
# The rows of the order, delivery and return cards' information panels.
target_sources(quorvel_controllers PRIVATE CardInfoRow.h CardInfoRow.cpp)

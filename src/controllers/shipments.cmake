# The return and the delivery being written, which the order card starts.
target_sources(quorvel_controllers PRIVATE ShipmentControllers.h ShipmentControllers.cpp)

# A return or a delivery started from an order, and the order it joins.
target_sources(quorvel_controllers PRIVATE OrderFollowUps.h OrderFollowUps.cpp)

# The orders: the counter's current order, the shop's order lists, exports,
# workflow steps and statistics.
target_sources(quorvel_controllers PRIVATE OrderController.h OrderController.cpp)

# The orders: the counter's current order, the shop's order lists, exports,
# workflow steps and statistics, and the controller the views know them by.
target_sources(quorvel_controllers PRIVATE OrderController.h OrderController.cpp OrderDependencies.h CounterOrder.h CounterOrder.cpp CounterOrderEdits.cpp
  OrderLists.h OrderLists.cpp OrderStatistics.h OrderStatistics.cpp)

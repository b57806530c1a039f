# The buyer's basket, checkout, payment polling and group history; the older
# carts store; the wallet's payments.
target_sources(quorvel_controllers PRIVATE CartDependencies.h CartSupport.h
  GroupController.h GroupController.cpp GroupCheckout.cpp GroupHistory.cpp
  CartController.h CartController.cpp
  PaymentController.h PaymentController.cpp)

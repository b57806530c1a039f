# Sales records: orders and their lines, payments, returns, carts, group checkout, codes,
# discount proposals and the income statement.
target_sources(quorvel_models PRIVATE
  Payment.h Payment.cpp
  PaymentMethod.h PaymentMethod.cpp
  Discount.h Discount.cpp
  Code.h Code.cpp
  IncomeStatement.h IncomeStatement.cpp
  support/SalesJson.h
)
target_sources(quorvel_models PRIVATE
  CartProduct.h CartProduct.cpp
  Cart.h Cart.cpp
  OrderProduct.h OrderProduct.cpp
  support/SalesTotals.h support/SalesTotals.cpp
  support/SalesStoreHelpers.h support/SalesStoreHelpers.cpp
)
target_sources(quorvel_models PRIVATE
  ReturnProduct.h ReturnProduct.cpp
)
target_sources(quorvel_models PRIVATE
  Order.h Order.cpp OrderRules.cpp OrderRowKey.h
  Return.h Return.cpp
  support/HeldDate.h support/HeldDate.cpp support/StatusColours.h
)
target_sources(quorvel_models PRIVATE Group.h Group.cpp)

# Sales records: orders and their lines, payments, returns, carts, group checkout, codes,
# discount proposals and the income statement.
target_sources(quorvel_models PRIVATE
  sales/Payment.h sales/Payment.cpp
  sales/PaymentMethod.h sales/PaymentMethod.cpp
  sales/Discount.h sales/Discount.cpp
  sales/Code.h sales/Code.cpp
  sales/IncomeStatement.h sales/IncomeStatement.cpp
  support/SalesJson.h
)
target_sources(quorvel_models PRIVATE
  sales/CartProduct.h sales/CartProduct.cpp
  sales/Cart.h sales/Cart.cpp
  sales/OrderProduct.h sales/OrderProduct.cpp
  support/SalesTotals.h support/SalesTotals.cpp
  support/SalesStoreHelpers.h support/SalesStoreHelpers.cpp
)
target_sources(quorvel_models PRIVATE
  sales/ReturnProduct.h sales/ReturnProduct.cpp
)
target_sources(quorvel_models PRIVATE
  sales/Order.h sales/Order.cpp sales/OrderRules.cpp sales/OrderRowKey.h
  sales/Return.h sales/Return.cpp
  support/HeldDate.h support/HeldDate.cpp support/StatusColours.h
)
target_sources(quorvel_models PRIVATE sales/Group.h sales/Group.cpp)

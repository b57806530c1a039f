quorvel_test(quorvel_order_form_tests GUI
  SOURCES OrderFormTest.cpp PrintOrderTest.cpp
  LIBS quorvel_app quorvel_test_support_qml quorvel_controllers quorvel_test_support Qt6::Quick
  VIEWS quorvel_shell)
# The counter sale through the running program.
quorvel_test(quorvel_counter_sale_tests GUI
  SOURCES CounterSaleTest.cpp
  LIBS quorvel_app quorvel_test_support quorvel_test_support_qml Qt6::Quick Qt6::QuickControls2
  VIEWS quorvel_shell)
# The order form's stock grid, line rows and customer contacts.
quorvel_test(quorvel_order_stocks_tests GUI
  SOURCES OrderStocksTest.cpp OrderContactsTest.cpp
  LIBS quorvel_app quorvel_test_support_qml quorvel_controllers quorvel_test_support Qt6::Quick
  VIEWS quorvel_orders quorvel_stocks)

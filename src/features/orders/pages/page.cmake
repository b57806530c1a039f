# The page of one order, the order card with its panels and actions, and the
# shop's order figures shown above the order lists.
quorvel_qml(
  QML
    OrderPage.qml
    widgets/OrderShopWidget.qml
    widgets/OrderCardPanel.qml
    widgets/OrderCardLines.qml
    widgets/OrderCardPayments.qml
    widgets/OrderCardActions.qml
    widgets/OrderConfirmDialog.qml
    widgets/ConfirmReceptionWidget.qml
    widgets/PrintOrderButton.qml
    widgets/ShopOrderDashboardCards.qml
  SOURCES
    OrderPageModel.h OrderPageModel.cpp
    widgets/OrderCardModel.h widgets/OrderCardModel.cpp)

# The payment logos (drawn for this program), at qrc:/Quorvel/assets/images/….
qt_add_library(quorvel_order_assets ${QUORVEL_LIBRARY_TYPE})
qt_add_resources(quorvel_order_assets "order_assets"
  PREFIX "/Quorvel"
  BASE widgets
  FILES
    widgets/assets/images/CASH.png
    widgets/assets/images/CM_MTNMOBILEMONEY.png
    widgets/assets/images/CM_ORANGEMONEY.png)

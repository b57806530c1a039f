# The counter's order form: the page, its blocks, the print sheet and their
# view models.
quorvel_qml(
  QML
    OrderFormPage.qml
    OrderCustomerWidget.qml
    OrderDeliveryAddress.qml
    OrderPaymentMethod.qml
    OrderProductEmptyWidget.qml
    PrintOrder.qml
    OrderMarketingTiles.qml
    OrderStocksGrid.qml
    OrderLineRow.qml
    OrderLineSheets.qml
  SOURCES
    OrderFormModel.h
    OrderFormModel.cpp
    OrderFormChoices.cpp
    OrderMarketing.h
    OrderMarketing.cpp
    OrderStocksModel.h
    OrderStocksModel.cpp
    OrderLineEdits.h
    OrderLineEdits.cpp
    OrderLineSlots.h
    OrderLineSlots.cpp
    OrderContacts.h
    OrderContacts.cpp)

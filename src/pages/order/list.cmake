# A shop's order lists: the phone list with its filters, the wide table.
quorvel_qml(
  QML
    Orders.qml
    OrdersDesktop.qml
    OrderListTile.qml
    OrderFilters.qml
    OrderFilterChips.qml
    OrderStatistics.qml
    OrderExportSheet.qml
  SOURCES
    OrderCard.h
    OrderRows.h
    OrderListModel.h
    OrderListModel.cpp
    OrderTableModel.h
    OrderTableModel.cpp
    OrderListQmlTypes.h)

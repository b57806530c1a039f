/*
 * Lists the order views' row structs for QML, one macro line each, without adding fields or logic
 * of its own.
 */
#pragma once

#include "core/QmlValueType.h"
#include "features/orders/pages/OrderCard.h"
#include "features/orders/pages/OrderRows.h"

#include <QQmlEngine>

/* The second argument is the struct's name with a small first letter, as in OrderTableCell and
   orderTableCell, because QML expects value type names to start in lower case. The sentence tells
   which view produces the rows: the list, the table, the card or the form. */
FOREIGN_QML_VALUE(OrderCard, orderCard, "Order rows come from the order list.")
FOREIGN_QML_VALUE(OrderTableRow, orderTableRow, "Order rows come from the order table.")
FOREIGN_QML_VALUE(OrderTableCell, orderTableCell, "Order rows come from the order table.")
FOREIGN_QML_VALUE(OrderRowAction, orderRowAction, "Order rows come from the order table.")
FOREIGN_QML_VALUE(OrderPaymentLine, orderPaymentLine, "Order rows come from the order table.")
FOREIGN_QML_VALUE(OrderCardLine, orderCardLine, "Order rows come from the order card.")
FOREIGN_QML_VALUE(OrderFollowUpLine, orderFollowUpLine, "Order rows come from the order card.")
FOREIGN_QML_VALUE(OrderLineInfo, orderLineInfo, "Order rows come from the order form.")
FOREIGN_QML_VALUE(OrderStockFigures, orderStockFigures, "Order rows come from the order form.")
FOREIGN_QML_VALUE(OrderFilterChip, orderFilterChip, "Order rows come from the order list.")
FOREIGN_QML_VALUE(OrderFilterTile, orderFilterTile, "Order rows come from the order list.")
FOREIGN_QML_VALUE(OrderPickerRow, orderPickerRow, "Order rows come from the order list.")
FOREIGN_QML_VALUE(OrderSavedAddress, orderSavedAddress, "Order rows come from the order form.")

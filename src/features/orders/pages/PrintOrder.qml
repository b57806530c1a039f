import QtQuick
import Quorvel.Orders
import Quorvel.Printing

// The print button of one order: the printers of the "order" group, the
// PDF invoice on an office printer, the receipt on any other.
PrintSheetButton {
    id: button

    required property var order

    printing: PrintOrderModel {
        order: button.order
    }
}

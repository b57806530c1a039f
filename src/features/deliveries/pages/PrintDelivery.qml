import QtQuick
import Quorvel.Printing
import Quorvel.Records

// The print button of one delivery: the printers of the "delivery" group,
// the PDF delivery slip on an office printer, the label on any other.
PrintSheetButton {
    id: button
    objectName: "printDelivery"

    required property delivery delivery

    printing: PrintOrderModel {
        delivery: button.delivery
    }
}

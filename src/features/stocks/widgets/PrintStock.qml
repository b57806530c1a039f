import QtQuick
import Quorvel.Printing

// The print button of a list of stocks: the printers of the "stock" group;
// a tap on one prints the stocks' labels (a PDF on an office printer, ESC/POS
// labels on any other).
PrintSheetButton {
    id: button
    objectName: "printStock"

    property var stocks: []

    printing: PrintOrderModel {
        stocks: button.stocks
    }
}

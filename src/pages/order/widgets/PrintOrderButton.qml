import QtQuick
import QtQuick.Controls
import Quorvel

// The print entry of an order.
Button {
    id: button
    objectName: "printOrderButton"

    property order order

    text: qsTr("Print")
    icon.name: "print"
}

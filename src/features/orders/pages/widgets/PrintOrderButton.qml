import QtQuick
import Quorvel.Records

// The print entry of an order: the order print dialog's own control, made
// with the order it prints and kept on the order as it changes.
Loader {
    id: slot
    objectName: "printOrderButton"

    property order order

    Component.onCompleted: slot.setSource("qrc:/Quorvel/Orders/PrintOrder.qml", { order: slot.order })

    Binding {
        target: slot.item
        property: "order"
        value: slot.order
        when: slot.status === Loader.Ready
    }
}

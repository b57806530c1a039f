import QtQuick
import QtQuick.Controls
import Quorvel

// The print entry of an order: the order print dialog's own control once
// that dialog is part of the program, else a "Print" button that is off.
Loader {
    id: slot
    objectName: "printOrderButton"

    property order order
    readonly property url dialogFile: "qrc:/Quorvel/pages/order/PrintOrder.qml"
    readonly property bool hasDialog: PageFiles.exists(dialogFile)

    Component.onCompleted: {
        if (slot.hasDialog)
            slot.setSource(slot.dialogFile, { order: slot.order })
        else
            slot.sourceComponent = standIn
    }

    Binding {
        target: slot.item
        property: "order"
        value: slot.order
        when: slot.hasDialog && slot.status === Loader.Ready
    }

    Component {
        id: standIn
        Button {
            text: qsTr("Print")
            enabled: false
        }
    }
}

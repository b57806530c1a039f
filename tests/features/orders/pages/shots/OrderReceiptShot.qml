import QtQuick
import QtQuick.Controls
import Quorvel.Orders
import QuorvelOrderShots

// Offline, the first order of the shop's list as the store gives it back: its card (every line's
// title, the cashier and the buyer) and the receipt printed from it, for tools/screens.
Item {
    id: shot

    property var order: null
    property var receipt: []

    // Opens the card's folded "Info" panel too (the cashier and the buyer), beside its lines.
    function unfold(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "infoPanel")
                child.open = true
            shot.unfold(child)
        }
    }

    Component.onCompleted: {
        OrderShots.open(3, "Akwa market")
        shot.order = OrderShots.storedOrder("O202405112")
        shot.receipt = OrderShots.receiptLines("O202405112")
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            width: parent.width
            spacing: 12
            padding: 8

            Loader {
                width: parent.width - 16
                active: shot.order !== null
                onLoaded: shot.unfold(item)
                sourceComponent: OrderShopWidget {
                    order: shot.order
                    expanded: true
                    unfolded: true
                    shopView: true
                }
            }

            Rectangle {
                objectName: "receiptPaper"
                anchors.horizontalCenter: parent.horizontalCenter
                width: paper.implicitWidth + 24
                height: paper.implicitHeight + 24
                color: "white"
                border.color: "#cccccc"

                Text {
                    id: paper
                    x: 12
                    y: 12
                    font.family: "monospace"
                    font.pixelSize: 13
                    color: "black"
                    text: shot.receipt.join("\n")
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Widgets

// "Discounts": what the shop agreed to take off this cart in chat, newest
// first, each as the amount taken off. The
// list, once come, is handed on so the cart's amount due subtracts it.
// Nothing shows while there is none.
ColumnLayout {
    id: discounts
    objectName: "discountsWidget"

    required property cart record

    signal loaded(var list)

    visible: offers.discounts.length > 0
    spacing: 4

    CartOffers {
        id: offers
        cart: discounts.record
        onDiscountsLoaded: list => discounts.loaded(list)
    }
    Component.onCompleted: offers.loadDiscounts()

    Label {
        text: qsTr("Discounts")
        font.pixelSize: 16
        font.weight: Font.Bold
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 48 * offers.discounts.length
        Column {
            width: parent.width
            Repeater {
                model: offers.discounts
                delegate: Label {
                    textFormat: Text.PlainText
                    id: entry
                    objectName: "discountEntry"
                    required property var modelData
                    readonly property discount record: modelData
                    width: parent ? parent.width : 0
                    height: 48
                    verticalAlignment: Text.AlignVCenter
                    text: "-" + Helpers.formatPrice(entry.record.currencyCode, offers.amountOff(entry.record))
                    font.weight: Font.Bold
                    color: "#2E7D32"
                }
            }
        }
    }
}

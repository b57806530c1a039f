import QtQuick
import Quorvel.Widgets

// The sell entry of a product or collection: how many shops sell it and,
// at a tap, the sheet that lists them or, for an owner whose shops do not
// own the item, the listing form. What it shows is settled when it is made;
// a saved or withdrawn listing sets the count and the shops the sheet lists.
Rectangle {
    id: sell
    objectName: "sellWidget"

    property var product: null
    property var collection: null
    property string mode: "icon"
    property bool small: false
    property real padding: 0
    property bool formMode: false
    property int vendorCount: 0
    property var vendors: []

    Component.onCompleted: {
        sell.formMode = SellRules.formMode(sell.product, sell.collection)
        sell.vendorCount = SellRules.vendorCount(sell.product, sell.collection)
    }

    // The sheet, made at the first tap and kept for the next ones.
    property var sheet: null
    function handle() {
        if (!sell.sheet) {
            const made = Qt.createComponent("qrc:/Quorvel/Sells/SellSheet.qml")
            sell.sheet = made.createObject(sell, { "parent": sell.Window.window ? sell.Window.window.contentItem : sell })
            sell.sheet.saved.connect(shops => {
                sell.vendors = shops
                sell.vendorCount = shops.length
            })
        }
        const item = sell.collection ? sell.collection : sell.product
        sell.sheet.product = sell.product
        sell.sheet.collection = sell.collection
        sell.sheet.formMode = sell.formMode
        if (sell.vendors.length === 0 && sell.vendorCount > 0)
            sell.vendors = SellRules.vendors(sell.product, sell.collection)
        sell.sheet.vendors = sell.vendors
        sell.sheet.title = item ? item.title : ""
        sell.sheet.image = item && item.getPhotoUrl ? item.getPhotoUrl() : ""
        sell.sheet.open()
    }

    implicitWidth: 40
    implicitHeight: column.implicitHeight + 8
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.4)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: sell.formMode ? "plus" : "people"
            size: 20
            color: "white"
        }
        Rectangle {
            visible: sell.vendorCount > 0 && !sell.small
            anchors.horizontalCenter: parent.horizontalCenter
            width: 20
            height: 1
            color: "white"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "sellCount"
            visible: sell.vendorCount > 0 && !sell.small
            anchors.horizontalCenter: parent.horizontalCenter
            text: Helpers.shortNumber(sell.vendorCount)
            color: "white"
            font.pixelSize: 12
        }
    }
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: sell.formMode ? qsTr("Sell") : qsTr("Shops that sell it")
        onClicked: sell.handle()
    }
}

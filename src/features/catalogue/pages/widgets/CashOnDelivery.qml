pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// The "Payment On Delivery" badge of a product; a tap shows, in a sheet at
// half the screen's height, the quantities that can be paid on delivery and
// the cities where the product is offered so. Callers show it only for a
// product that offers it.
AbstractButton {
    id: badge
    objectName: "cashOnDelivery"

    property product product
    property color boxColor: Qt.rgba(0, 0, 0, 0.38)
    property color textColor: "yellow"
    property real fontSize: 14
    readonly property var terms: ProductTiles.codTerms(badge.product)

    // Read, not drawn: the content item draws it.
    text: qsTr("Payment On Delivery")
    padding: 4
    background: Rectangle { color: badge.boxColor; radius: 5 }
    contentItem: Row {
        spacing: 4
        Label { text: "✔"; color: badge.textColor; font.pixelSize: badge.fontSize + 4; anchors.verticalCenter: parent.verticalCenter }
        Label { text: qsTr("Payment On Delivery"); color: badge.textColor; font.pixelSize: badge.fontSize; anchors.verticalCenter: parent.verticalCenter }
    }
    onClicked: {
        sheet.active = true
        const popup = sheet.item as Popup
        popup.open()
    }

    // Made at the first tap: most badges are never tapped.
    BoundLoader {
        id: sheet
        active: false
        sourceComponent: Popup {
            id: details
            objectName: "codDetails"
            parent: Overlay.overlay
            modal: true
            width: parent ? parent.width : 300
            y: parent ? parent.height * 0.5 : 0
            height: parent ? parent.height * 0.5 : 300
            padding: 16
            Flickable {
                anchors.fill: parent
                contentHeight: terms.implicitHeight
                clip: true
                ColumnLayout {
                    id: terms
                    width: parent.width
                    spacing: 8
                    RowLayout {
                        Layout.fillWidth: true
                        Label { Layout.fillWidth: true; text: qsTr("Minimum quantity for Cash On Delivery"); wrapMode: Text.Wrap }
                        Label { textFormat: Text.PlainText; objectName: "codMinimum"; text: badge.terms.minimum }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Label { Layout.fillWidth: true; text: qsTr("Maximum quantity for Cash On Delivery"); wrapMode: Text.Wrap }
                        Label { textFormat: Text.PlainText; objectName: "codMaximum"; text: badge.terms.maximum; font.bold: true }
                    }
                    Label { text: qsTr("Available in"); font.pixelSize: 18; font.bold: true }
                    Column {
                        Layout.fillWidth: true
                        spacing: 8
                        // Empty, it takes no spacing, as the items it holds took none.
                        visible: children.length > 1
                        Repeater {
                            objectName: "codCities"
                            model: details.visible ? badge.terms.cities : []
                            delegate: Label {
                                textFormat: Text.PlainText
                                required property string modelData
                                width: Math.min(implicitWidth, parent ? parent.width : 0)
                                text: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}

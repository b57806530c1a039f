import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// The print station of the route's shop: the steps for the phone, the
// pairing code as a QR code with the shop's picture in its middle, the
// seconds left before the code is renewed, and the shop's name.
Page {
    id: page
    objectName: "printPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShopId: parseInt(String(page.routeParams["shopId"] || "0")) || 0

    PrintStation {
        id: station
    }
    // Once the first frame is up.
    Timer {
        interval: 0
        running: true
        onTriggered: station.shopId = page.routeShopId
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "printBack"
                text: "←"
                Accessible.name: qsTr("Back")
                font.pixelSize: 20
                onClicked: Router.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Printer Screen")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "printReload"
                flat: true
                text: qsTr("Reload")
                onClicked: station.reload()
            }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        spacing: 4
        Label { text: qsTr("1. Open the order you want to print in your phone") }
        Label { text: qsTr("2. Tap 'Scan To Print'") }
        Label { text: qsTr("3. Point your camera on the code below to scan") }
    }

    BusyIndicator {
        objectName: "printLoading"
        anchors.centerIn: parent
        running: station.loading
        visible: station.loading
    }

    Label {
        textFormat: Text.PlainText
        objectName: "printMessage"
        visible: !station.loading && station.message.length > 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: station.message || " "
    }

    ColumnLayout {
        visible: !station.loading && station.code.length > 0
        anchors.centerIn: parent
        spacing: 20
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240
            Image {
                objectName: "printCode"
                anchors.fill: parent
                source: station.code.length > 0 ? QrCodeImages.source(station.code) : ""
                smooth: false
                fillMode: Image.PreserveAspectFit
            }
            Image {
                anchors.centerIn: parent
                width: parent.width / 5
                height: parent.height / 5
                source: station.shop.image
                visible: station.shop.image.length > 0
                sourceSize.width: 48
                sourceSize.height: 48
                fillMode: Image.PreserveAspectCrop
            }
        }
        Item {
            visible: station.remaining > 0
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            ProgressRing {
                anchors.fill: parent
                value: station.remaining / 120
            }
            Label {
                textFormat: Text.PlainText
                objectName: "printRemaining"
                anchors.centerIn: parent
                text: station.remaining + "S"
                font.pixelSize: 16
                font.weight: Font.Medium
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        text: station.shop.title || " "
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }
}

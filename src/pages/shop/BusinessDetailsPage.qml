import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops

// One shop's body: its name, description and actions, then, for a member
// of its staff who may edit it, its dashboard.
ColumnLayout {
    id: details
    objectName: "businessDetailsPage"

    required property shop shop
    readonly property bool owner: details.shop.canEdit()

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        spacing: 6
        Label {
            objectName: "shopPageTitle"
            Layout.fillWidth: true
            text: details.shop.title || " "
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Label {
            visible: details.shop.description.length > 0
            Layout.fillWidth: true
            text: details.shop.description || " "
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            opacity: 0.8
        }
        ShopToolBar {
            Layout.fillWidth: true
            shop: details.shop
        }
    }
    PhoneDashboard {
        objectName: "ownerDashboard"
        visible: details.owner
        Layout.fillWidth: true
        shop: details.shop
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Shops

// The staff member's own header over a shop's board: their picture, name,
// roles and branch; shown to staff who may not edit the staff.
RowLayout {
    id: header
    objectName: "staffHeader"

    required property ShopBoard shopBoard

    visible: header.shopBoard.showStaffHeader
    spacing: 10
    Rectangle {
        width: 40
        height: 40
        radius: 8
        color: "#e0e0e0"
        clip: true
        Image {
            anchors.fill: parent
            source: header.shopBoard.staffAvatar
            visible: header.shopBoard.staffAvatar.length > 0
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 40
            sourceSize.height: 40
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Label {
            textFormat: Text.PlainText
            text: header.shopBoard.staffName || " "
            font.weight: Font.Medium
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: header.shopBoard.staffRoles || " "
            font.pixelSize: 12
            font.weight: Font.Light
            elide: Text.ElideRight
        }
    }
    Label {
        textFormat: Text.PlainText
        visible: header.shopBoard.staffBranch.length > 0
        text: header.shopBoard.staffBranch || " "
        color: "white"
        padding: 6
        background: Rectangle {
            radius: 12
            color: "#1e88e5"
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Shops
import Quorvel.Widgets

// The staff member's sheet of the business home's account chip: who is
// signed in, with which roles and branch, and the way out or to the
// profile. Its own file, read the first time the chip is pressed.
Popup {
    id: sheet
    required property ShopBoard board
    objectName: "accountSheet"
    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: parent.height - height
    width: Math.min(parent.width, 420)
    modal: true
    padding: 20
    ColumnLayout {
        width: parent.width
        spacing: 8
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "👤"
            font.pixelSize: 64
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: sheet.board.staffName || " "
            font.weight: Font.Medium
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: sheet.board.staffRoles || " "
            font.pixelSize: 12
            font.weight: Font.Light
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            visible: sheet.board.staffBranch.length > 0
            Layout.alignment: Qt.AlignHCenter
            text: sheet.board.staffBranch || " "
            color: "white"
            padding: 6
            background: Rectangle {
                radius: 12
                color: "#1e88e5"
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            spacing: 20
            Button {
                objectName: "logout"
                text: qsTr("Logout")
                Material.foreground: Themes.look(Material.theme === Material.Dark).danger
                onClicked: {
                    sheet.close()
                    Router.to("/logout")
                }
            }
            Button {
                objectName: "editProfile"
                text: qsTr("Edit Profile")
                onClicked: {
                    sheet.close()
                    Router.to("/profileform")
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Screens
import Quorvel.Shops

// The business side menu: the current shop's lists, its details and
// dashboard, the market and the language, each entry shown only to a
// member who holds its right. A press closes the drawer, then opens the
// entry; the language entry switches the language in place.
ColumnLayout {
    id: menu
    objectName: "shopMenu"

    property int windowWidth: menu.Window.window ? menu.Window.window.width : menu.width
    signal done

    spacing: 0

    ShopBoard {
        id: board
    }

    Column {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: board.menu
            delegate: ColumnLayout {
                id: row
                required property var modelData
                readonly property string key: String(row.modelData.key)
                width: parent ? parent.width : 0
                spacing: 0

                ItemDelegate {
                    objectName: "menu_" + row.key
                    visible: row.key !== "language"
                    Layout.fillWidth: true
                    text: String(row.modelData.text)
                    onClicked: {
                        menu.done()
                        // The market is the home screen's first tab: on a phone
                        // the menu opens on the profile tab, which "/" would show
                        // again.
                        if (row.key === "market")
                            NavController.moveToPage(0)
                        board.openEntry(row.key, menu.windowWidth)
                    }
                    Label {
                        textFormat: Text.PlainText
                        visible: !row.modelData.add
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(row.modelData.icon)
                        font.pixelSize: 18
                    }
                    RoundButton {
                        objectName: "menuNewOrder"
                        visible: row.modelData.add
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+"
                        Accessible.name: qsTr("New order")
                        onClicked: board.newOrder()
                    }
                }
                RowLayout {
                    objectName: "menu_language"
                    visible: row.key === "language"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: String(row.modelData.text)
                    }
                    Button {
                        objectName: "languageEnglish"
                        flat: true
                        text: "English"
                        onClicked: board.chooseLanguage("en")
                    }
                    Button {
                        objectName: "languageFrench"
                        flat: true
                        text: "Français"
                        onClicked: board.chooseLanguage("fr")
                    }
                }
                Rectangle {
                    visible: row.modelData.divider
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: "#22000000"
                }
            }
        }
    }
}

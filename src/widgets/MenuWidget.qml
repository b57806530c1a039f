pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// An icon that opens a sheet of menu entries, in the card colour: across the
// width on a phone, in the middle half on a tablet and the middle third on a
// desktop. `entries` builds the rows; they close the menu with close().
Item {
    id: menu
    objectName: "menuWidget"

    property Component entries: null
    default property alias icon: holder.data

    // The sheet is made at the first tap: cards that carry a menu are many, menus opened few.
    property Popup sheet: null
    readonly property bool isOpen: sheet !== null && sheet.visible
    function open() {
        if (sheet === null)
            sheet = sheetMaker.createObject(menu) as Popup
        sheet.open()
    }
    function close() {
        if (sheet !== null)
            sheet.close()
    }

    implicitWidth: Math.max(24, holder.childrenRect.width)
    implicitHeight: Math.max(24, holder.childrenRect.height)

    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: "black"
        opacity: area.pressed ? 0.12 : 0
    }
    MouseArea {
        id: area
        objectName: "menuWidgetTap"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Menu")
        onClicked: menu.open()
    }

    Component {
        id: sheetMaker
        Popup {
            id: panel
            objectName: "menuSheet"
            parent: Overlay.overlay
            readonly property real windowWidth: parent ? parent.width : 0
            // The share of the width the entries take: 1, 2 of 4, 2 of 6.
            readonly property real share: windowWidth >= 1200 ? 1 / 3 : windowWidth >= 600 ? 1 / 2 : 1
            modal: true
            dim: true
            padding: 0
            width: windowWidth * share
            x: (windowWidth - width) / 2
            y: parent ? parent.height - height : 0
            height: Math.min(implicitHeight, parent ? parent.height * 0.9 : 0)
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            background: Rectangle {
                color: Themes.look(Material.theme === Material.Dark).card
            }
            implicitHeight: rows.implicitHeight
            Flickable {
                anchors.fill: parent
                clip: true
                contentHeight: rows.implicitHeight
                BoundLoader {
                    id: rows
                    objectName: "menuEntries"
                    width: parent.width
                    active: panel.visible
                    sourceComponent: menu.entries
                }
            }
        }
    }
}

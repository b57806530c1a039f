pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Widgets

// "Orders": the buyer's past order groups, newest first (the first 20 the
// server gives); a row opens the group's checkout page.
Page {
    id: page
    objectName: "groupsPage"

    property var params: ({})

    // The status's colour, made to read on the look's background.
    function statusColor(status) {
        const named = { "-2": "orange", "-1": "red", "0": "orange", "1": "orange", "2": "green", "3": "blue", "4": "purple" }
        const name = named[String(status)]
        return name === undefined ? page.Material.foreground
                                  : Themes.ink(name, page.Material.theme === Material.Dark)
    }

    // After the first frame, as on every pull.
    Timer {
        interval: 0
        running: true
        onTriggered: GroupController.refreshHistory()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "groupsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back" }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Orders")
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            Item { implicitWidth: 40 }
        }
    }

    ListView {
        id: list
        objectName: "groupsList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -80) GroupController.refreshHistory()
        model: GroupController.groups
        footer: listFoot.view
        ViewPart {
            id: listFoot
            part: Item { width: 1; height: 70 }
        }
        delegate: ItemDelegate {
            id: row
            required property var modelData
            readonly property group record: row.modelData
            objectName: "groupRow"
            width: list.width
            // Its own face replaces the delegate's text: a screen reader reads
            // which order it opens.
            Accessible.name: qsTr("Order #@ref").replace("@ref", row.record.groupId)
            onClicked: Shell.to("/groups/" + row.record.groupId)
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        objectName: "groupTotal"
                        text: Helpers.formatPrice(row.record.currencyCode, row.record.groupTotal)
                        font.weight: Font.Bold
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: "#" + row.record.groupId
                        opacity: 0.7
                    }
                }
                // Held to its labels, at the row's right end.
                ColumnLayout {
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignRight
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        objectName: "groupStatus"
                        Layout.alignment: Qt.AlignRight
                        text: row.record.getStatusText()
                        color: page.statusColor(CartActions.groupStatus(row.record))
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignRight
                        text: ReviewApp.timeAgo(GroupController.createdAt(row.record))
                        font.pixelSize: 10
                    }
                }
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: GroupController.loading
        visible: running
    }
}

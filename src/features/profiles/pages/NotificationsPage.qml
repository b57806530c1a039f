pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Widgets

// "Notifications": the user's notifications, newest first, unread ones in
// bold; a tap reads one and opens what it points to; "Mark All As Read".
Page {
    id: page
    objectName: "notificationsPage"

    property var params: ({})

    Timer {
        running: true
        interval: 0
        onTriggered: NotificationController.fetch()
    }

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.foreground
        Material.elevation: 0
        height: 56
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "notificationsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: page.Material.foreground }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Notifications")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "markAllRead"
                Layout.rightMargin: 8
                highlighted: true
                text: qsTr("Mark All As Read")
                onClicked: NotificationController.markAll()
            }
        }
    }

    ListView {
        id: list
        objectName: "notificationsList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: NotificationController.list
        onDragEnded: if (contentY < -80) NotificationController.refresh()
        onMovementEnded: if (atYEnd) NotificationController.loadMore()
        delegate: ItemDelegate {
            id: row
            required property notification record
            readonly property date created: row.record.createdDate()
            objectName: "notificationRow"
            // Read, not drawn: the content item draws the title and body.
            text: row.record.title
            width: list.width
            onClicked: NotificationController.open(row.record.idText)
            contentItem: RowLayout {
                spacing: 12
                // A picture on the row: the row takes the tap.
                ImageWidgetNoEvent {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    Layout.alignment: Qt.AlignTop
                    url: row.record.avatar
                    borderRadius: 5
                    errorWidget: Component {
                        Icon { name: "bell"; size: 30; color: "grey" }
                    }
                }
                Column {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: row.record.title + " "
                        font.weight: row.record.read ? Font.Light : Font.Bold
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: row.record.body + " "
                        font.weight: row.record.read ? Font.Light : Font.Bold
                        wrapMode: Text.WordWrap
                        opacity: 0.8
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "notificationTime"
                        visible: !isNaN(row.created)
                        text: visible ? ReviewApp.timeAgo(row.created) : " "
                        font.pixelSize: 10
                        font.weight: Font.Light
                    }
                }
            }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: NotificationController.loading
    }
}

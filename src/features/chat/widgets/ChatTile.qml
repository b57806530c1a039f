import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Reviews
import Quorvel.Widgets

// One conversation of the list: its picture, title, the last message's
// icon and preview, its unread count and how long ago it changed. A tap
// opens it.
ItemDelegate {
    id: tile
    objectName: "chatTile_" + row.key
    Accessible.name: tile.row.title

    required property chatRow row

    contentItem: RowLayout {
        spacing: 12
        ImageWidgetNoEvent {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            url: tile.row.photo
            shape: ImageWidgetNoEvent.Circle
            errorWidget: Component {
                Label {
                    text: "\u{1F465}"
                    color: Themes.ink("#2196F3", Material.theme === Material.Dark)
                    font.pixelSize: 36
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                textFormat: Text.PlainText
                objectName: "chatTileTitle"
                Layout.fillWidth: true
                text: tile.row.title
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    objectName: "chatTileIcon"
                    visible: text.length > 0
                    text: ChatViews.iconGlyph(tile.row.subIcon)
                    font.pixelSize: 12
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "chatTileSubtitle"
                    Layout.fillWidth: true
                    visible: tile.row.subTitle.length > 0
                    text: tile.row.subTitle
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    opacity: 0.7
                }
            }
        }
        ColumnLayout {
            spacing: 4
            BadgeWidget {
                objectName: "chatTileUnread"
                Layout.alignment: Qt.AlignRight
                Layout.maximumWidth: 50
                visible: tile.row.unread > 0
                count: tile.row.unread
                cap: 5000
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignRight
                text: ReviewApp.timeAgo(tile.row.updated)
                font.pixelSize: 11
                opacity: 0.7
            }
        }
    }
    onClicked: ChatController.openTile(tile.row.key)
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Reviews

// One review on the reviews page: the reviewer's picture, the reviewed
// record's heading, the reviewer's name and how long ago it changed.
ItemDelegate {
    id: tile
    Accessible.name: tile.review.getTitle()

    required property review review

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            radius: 25
            color: "#E0E0E0"
            // Covered by the picture once it shows.
            Text {
                anchors.centerIn: parent
                font.pixelSize: 30
                text: "👤"
            }
            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                source: tile.review.userAvatar
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Label {
                textFormat: Text.PlainText
                objectName: "reviewTileTitle"
                Layout.fillWidth: true
                font.weight: 500
                elide: Text.ElideRight
                text: tile.review.getTitle()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                elide: Text.ElideRight
                opacity: 0.7
                text: tile.review.userName
            }
        }
        Label {
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.7
            text: ReviewApp.timeAgo(tile.review.updatedDate())
        }
    }

    onClicked: ReviewController.openTile(tile.review)
}

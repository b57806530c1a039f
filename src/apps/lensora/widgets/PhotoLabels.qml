import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Lensora
import Quorvel.Widgets

// The components of this file are made by a repeater, which on this Qt
// cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// What a photo search recognised in the photo: its labels, in one line and,
// expanded, each with its score. Shown only for a stored search with a
// photo; a search matched on this device says so.
Column {
    id: panel
    objectName: "photoLabels"

    readonly property var labels: LensoraApp.labelsOf(FeedController.search)
    property bool expanded: false

    visible: LensoraApp.hasPhoto(FeedController.search)
    spacing: 6
    bottomPadding: 10

    ItemDelegate {
        objectName: "photoLabelsTile"
        width: parent.width
        onClicked: panel.expanded = !panel.expanded
        contentItem: Row {
            spacing: 10
            Icon {
                name: "image"
                size: 40
                color: Material.hintTextColor
            }
            Column {
                width: parent.width - 50
                Label {
                    objectName: "photoLabelsTitle"
                    width: parent.width
                    text: LensoraApp.labelLine(FeedController.search)
                    font.pixelSize: 14
                    font.weight: Font.Light
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "photoLabelsMatchedHere"
                    visible: LensoraApp.matchedHere(FeedController.search)
                    text: qsTr("Matched on this device")
                    font.pixelSize: 12
                    color: Themes.primary
                }
            }
        }
    }
    Repeater {
        model: panel.expanded ? panel.labels : []
        delegate: Item {
            required property var modelData
            width: panel.width
            height: 24
            Label {
                x: 16
                text: modelData.label
            }
            Label {
                anchors.right: parent.right
                anchors.rightMargin: 16
                text: Math.round(modelData.labelScore * 100) + "%"
            }
        }
    }
}

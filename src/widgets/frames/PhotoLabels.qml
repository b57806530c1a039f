pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// What a photo search recognised: the photo beside its labels joined by
// ", " (and, when this machine recognised it, "Matched on this device");
// opened, one row per label with its score in percent. Shown only for a
// stored search that has a photo.
ColumnLayout {
    id: panel
    objectName: "photoLabels"

    property search search
    readonly property var labels: FeedController.searchLabels(panel.search)
    property bool expanded: false

    visible: FeedController.searchHasPhoto(panel.search)
    spacing: 4

    ItemDelegate {
        objectName: "photoLabelsHead"
        Layout.fillWidth: true
        onClicked: panel.expanded = !panel.expanded
        contentItem: RowLayout {
            spacing: 8
            Image {
                Layout.preferredWidth: 70
                Layout.preferredHeight: 70
                sourceSize.width: 70
                sourceSize.height: 70
                fillMode: Image.PreserveAspectCrop
                source: FeedController.searchPhotoUrl(panel.search) !== "" ? FeedController.searchPhotoUrl(panel.search)
                                                                          : DrawnImages.icon("image", "grey")
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    objectName: "photoLabelsTitle"
                    Layout.fillWidth: true
                    text: panel.labels.map(l => l.label).join(", ")
                    font.pointSize: 14
                    font.weight: Font.Light
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "photoLabelsMatchedHere"
                    visible: FeedController.searchMatchedHere(panel.search)
                    text: qsTr("Matched on this device")
                    font.pixelSize: 12
                    color: Themes.look(Material.theme === Material.Dark).primaryText
                }
            }
        }
    }
    Column {
        Layout.fillWidth: true
        spacing: 4
        // Empty, it takes no spacing, as the items it holds took none.
        visible: children.length > 1
        Repeater {
            model: panel.expanded ? panel.labels : []
            delegate: RowLayout {
                id: row
                required property label modelData
                required property int index
                width: parent ? parent.width : 0
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.modelData.label
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "photoLabelScore" + row.index
                    text: Math.round(row.modelData.labelScore * 100) + "%"
                }
            }
        }
    }
    Item {
        Layout.preferredHeight: 10
    }
}

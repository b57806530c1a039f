pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// One kind of the data import: waiting (a download mark), under way (a
// spinner, and the share fetched once the server gave a total), done (a
// check mark); what went wrong under it.
ItemDelegate {
    id: row
    objectName: "importRow_" + row.index
    // Read, not drawn: the content item draws the title.
    text: Helpers.asLabel(row.title)

    required property int index
    required property string title
    required property bool loading
    required property bool done
    required property double total
    required property double progress
    required property bool tappable
    required property string message

    signal tapped(int index)

    readonly property bool showsBar: row.loading && row.total > 0
    implicitHeight: Math.max(48, row.implicitContentHeight + 16)
    onClicked: {
        if (row.tappable)
            row.tapped(row.index)
    }

    Rectangle {
        visible: row.showsBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 22
        color: "#802196F3"
        Rectangle {
            objectName: "importProgress"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * row.progress
            color: "#2196F3"
        }
    }

    contentItem: ColumnLayout {
        spacing: 2
        RowLayout {
            spacing: 8
            BusyIndicator {
                visible: row.loading
                running: row.loading
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
            }
            Label {
                textFormat: Text.PlainText
                visible: !row.loading
                text: row.done ? "✔" : "⤓"
                color: row.done ? Themes.ink("green", Material.theme === Material.Dark) : Material.foreground
            }
            // The normal text colour over the bar too: white on its pale,
            // half-transparent part read at under 2:1 on the light page.
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.title
                color: Material.foreground
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "importRowMessage"
            visible: row.message.trim().length > 0
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: Material.color(Material.Red)
            text: row.message
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Material.dividerColor
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// One page of the shop wizard: its heading and line centred, then the
// page's fields 24 apart; scrolls when the window is short.
Flickable {
    id: step

    property string heading: ""
    property string line: ""
    default property alias fields: column.data

    clip: true
    contentWidth: width
    // Room below for the wizard's bottom bar.
    contentHeight: Math.max(height, column.implicitHeight + 24 + 88)
    boundsBehavior: Flickable.DragAndOvershootBounds

    ColumnLayout {
        id: column
        x: 16
        y: 24
        // Never narrower than a phone: a field laid out first at no width
        // keeps its caption broken over lines once it is wide.
        width: Math.max(step.width - 32, 300)
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            spacing: 8
            HeadingLarge {
                objectName: "stepHeading"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: step.heading
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: step.line
                color: step.Material.secondaryTextColor
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One page of the profile wizard: a heading, its explanation in smaller
// type, then the page's inputs; scrolls when the window is short.
Flickable {
    id: step

    property string heading: ""
    property var explanations: []
    property int explanationAlignment: Text.AlignLeft
    default property alias inputs: column.data

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * 24 + 72 // room for the wizard's bottom bar
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: step.width - 48
        spacing: 16

        HeadingXLarge {
            objectName: "stepHeading"
            Layout.fillWidth: true
            text: step.heading
        }
        Repeater {
            model: step.explanations
            Label {
                textFormat: Text.PlainText
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                wrapMode: Text.Wrap
                horizontalAlignment: step.explanationAlignment
                font.pixelSize: 14
                color: step.Material.secondaryTextColor
            }
        }
    }
}

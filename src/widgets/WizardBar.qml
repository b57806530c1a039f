pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The bottom bar of the step-by-step forms: "Previous" (off on the first
// step), one mark per step with the current one wider, and "Next", which
// reads "Finish" on the last step.
Rectangle {
    id: bar

    property int index: 0
    property int count: 1

    signal previous()
    signal next()

    height: 64
    color: Material.backgroundColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16

        Button {
            objectName: "previousButton"
            text: qsTr("Previous")
            // Outlined: a border on the page's colour.
            flat: true
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: 40
                radius: 20
                color: "transparent"
                border.width: 1
                border.color: parent.enabled ? Themes.primary : "#9E9E9E"
            }
            enabled: bar.index > 0
            onClicked: bar.previous()
        }
        Item { Layout.fillWidth: true }
        Row {
            objectName: "pageMarks"
            Repeater {
                model: bar.count
                Rectangle {
                    required property int index
                    readonly property bool current: index === bar.index
                    objectName: "pageMark" + index
                    width: current ? 18 : 10
                    height: 8
                    radius: 12
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    color: current ? "#9E9E9E" : Themes.lightBlue
                    Behavior on width { NumberAnimation { duration: 150 } }
                    Behavior on color { ColorAnimation { duration: 150 } }
                }
            }
            // 4 of margin on either side of each mark.
            spacing: 8
        }
        Item { Layout.fillWidth: true }
        Button {
            id: nextButton
            objectName: "nextButton"
            // Filled in the primary colour.
            contentItem: Label {
                textFormat: Text.PlainText
                text: nextButton.text
                color: "white"
                font: nextButton.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: 40
                radius: 20
                color: nextButton.down ? Qt.darker(Themes.primary, 1.2) : Themes.primary
            }
            text: bar.index < bar.count - 1 ? qsTr("Next") : qsTr("Finish")
            onClicked: bar.next()
        }
    }
}

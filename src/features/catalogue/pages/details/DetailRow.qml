pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// One line of the product's detail list: an icon, a label and a value, and
// at the end the editor's mark. A tap on the line emits tapped(); a tap on
// the mark emits markTapped() (the whole line when there is no mark).
Item {
    id: row

    property string iconName: "edit"
    property string label: ""
    property string value: ""
    property int valueLines: 2
    // A former amount struck through after the value; "" for none.
    property string struck: ""
    // "edit" (blue pencil), "forward" (blue arrow) or "" for none.
    property string mark: ""
    // Whether a tap on the line does anything (the buyer's lines only read).
    property bool pressable: true

    signal tapped()
    signal markTapped()

    implicitHeight: Math.max(48, content.implicitHeight + 12)

    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: row.label + (row.value.length > 0 ? ", " + row.value : "")
        enabled: row.pressable
        onClicked: row.tapped()
    }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 12

        Icon {
            name: row.iconName
            color: Themes.primary
            size: 22
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                textFormat: Text.PlainText
                text: row.label
                font.pixelSize: 14
                font.weight: Font.Medium
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            RowLayout {
                visible: row.value.length > 0
                Layout.fillWidth: true
                spacing: 5
                Label {
                    textFormat: Text.PlainText
                    objectName: "detailValue"
                    text: row.value
                    opacity: 0.75
                    Layout.fillWidth: row.struck.length === 0
                    wrapMode: Text.Wrap
                    maximumLineCount: row.valueLines
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "detailStruck"
                    visible: row.struck.length > 0
                    text: row.struck
                    font.pixelSize: 10
                    font.strikeout: true
                    opacity: 0.75
                    Layout.fillWidth: true
                }
            }
        }
        ToolButton {
            objectName: "detailMark"
            Accessible.name: row.mark === "edit" ? qsTr("Edit") : qsTr("Open")
            visible: row.mark.length > 0
            onClicked: row.markTapped()
            contentItem: Icon {
                name: row.mark
                color: "blue"
                size: 20
            }
        }
    }
}

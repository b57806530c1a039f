pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The active filters of a workflow list: "Filters: " and one chip per
// chosen value, each with its kind, index, label, colour and picture; a
// chip's cross gives the value up (removed).
ColumnLayout {
    id: chips

    property var values: []
    // Chip object names start so: "<prefix>_<kind>_<index>".
    property string namePrefix: "chip"

    signal removed(string kind, real index)

    visible: chips.values.length > 0
    spacing: 4

    Label {
        text: qsTr("Filters: ")
        font.pixelSize: 16
        font.bold: true
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: chips.values
            delegate: Rectangle {
                id: chip
                required property var modelData
                objectName: chips.namePrefix + "_" + chip.modelData.kind + "_" + chip.modelData.index
                height: 30
                width: chipRow.implicitWidth + 16
                radius: 15
                color: String(chip.modelData.color)
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    // A picture from the network, or one shipped with the
                    // program ("assets/images/…", the payment logos).
                    ImageWidgetNoEvent {
                        objectName: "chipPicture"
                        readonly property string given: String(chip.modelData.image || "")
                        readonly property string source: /^(https?|qrc|file):/.test(given) ? given
                                                       : given.startsWith("assets/") ? "qrc:/Quorvel/" + given : ""
                        visible: source !== ""
                        width: 22
                        height: 22
                        url: source
                        shape: ImageWidgetNoEvent.Circle
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(chip.modelData.label)
                        color: Themes.inkOn(chip.color)
                        font.pixelSize: 13
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2715"
                        // The label's ink: white read at 2.6:1 on the pale chips.
                        color: Themes.inkOn(chip.color)
                        font.pixelSize: 13
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Remove @name").replace("@name", String(chip.modelData.label))
                    onClicked: chips.removed(String(chip.modelData.kind), Number(chip.modelData.index))
                }
            }
        }
    }
}

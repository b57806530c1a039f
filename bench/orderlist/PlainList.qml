import QtQuick

// The floor: a list of one-line text rows, as high as a one-line list row.
Item {
    id: scene
    property var rows: null
    property alias list: list
    width: 390
    height: 844
    ListView {
        id: list
        objectName: "plainList"
        anchors.fill: parent
        model: scene.rows
        delegate: Text {
            required property string display
            width: list.width
            height: 48
            verticalAlignment: Text.AlignVCenter
            leftPadding: 16
            text: display
        }
    }
}

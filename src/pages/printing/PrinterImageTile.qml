import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A receipt picture: the picked file at 50 x 50 with a red "Remove" when a
// path is set; a tap asks for a picture from the camera or the gallery.
FileWidget {
    id: tile

    property string label: ""
    property string path: ""

    signal chosen(string path)
    signal removed()

    implicitHeight: row.implicitHeight + 16
    onPicked: (files) => {
        if (files.length > 0)
            tile.chosen(String(files[0]))
    }

    RowLayout {
        id: row
        width: tile.width
        y: 8
        spacing: 10
        Image {
            visible: tile.path !== ""
            source: tile.path !== "" ? "file:" + tile.path : ""
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            fillMode: Image.PreserveAspectFit
        }
        Column {
            Layout.fillWidth: true
            Label {
                text: tile.label
                font.weight: Font.Bold
            }
            Label {
                width: parent.width
                text: tile.path !== "" ? tile.path : tile.label
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
        }
        Button {
            visible: tile.path !== ""
            text: qsTr("Remove")
            flat: true
            Material.foreground: Material.color(Material.Red)
            onClicked: tile.removed()
        }
    }
}

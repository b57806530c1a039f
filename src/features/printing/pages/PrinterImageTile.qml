import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A receipt picture: the picked file at 50 x 50 with a red "Remove" when a
// path is set; a tap picks a picture from the machine's files.
ItemDelegate {
    id: tile

    property string label: ""
    property string path: ""

    signal picked(string path)
    signal removed()

    Accessible.name: tile.label
    onClicked: picker.chooseImage()

    contentItem: RowLayout {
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
                textFormat: Text.PlainText
                text: tile.label
                font.weight: Font.Bold
            }
            Label {
                textFormat: Text.PlainText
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

    ImagePicker {
        id: picker
        onPicked: (paths) => {
            if (paths.length > 0)
                tile.picked(paths[0])
        }
    }
}

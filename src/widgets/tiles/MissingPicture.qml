import QtQuick
import Quorvel.Widgets

// Where a tile's picture cannot be had: the grey image icon, centred.
Item {
    Icon {
        objectName: "missingPicture"
        anchors.centerIn: parent
        name: "image"
        size: 40
        color: "grey"
    }
}

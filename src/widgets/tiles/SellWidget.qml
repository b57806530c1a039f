import QtQuick
import Quorvel.Widgets

// The entry by which a shop offers a product or collection for sale; an
// icon over a picture in mode "icon".
Rectangle {
    objectName: "sellWidget"
    property string mode: "icon"
    property bool small: false
    implicitWidth: 32
    implicitHeight: 32
    radius: 4
    color: Qt.rgba(0, 0, 0, 0.4)
    Icon {
        anchors.centerIn: parent
        name: "plus"
        size: 18
        color: "white"
    }
}

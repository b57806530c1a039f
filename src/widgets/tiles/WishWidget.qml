import QtQuick
import Quorvel.Widgets

// The wish toggle of a product or collection: a white heart with the wish
// count over a picture ("side_icon"), or a plain heart ("icon"). Making and
// removing wishes comes with the wishes screens.
Item {
    id: toggle
    objectName: "wishWidget"

    property string mode: "icon"
    property string type: "product"
    property bool small: false
    property int count: 0
    property real size: small ? 20 : 24

    implicitWidth: size + 8
    implicitHeight: size + (mode === "side_icon" ? 14 : 4)
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "\u2661"
        font.pixelSize: toggle.size
        color: toggle.mode === "side_icon" ? "white" : Themes.primary
    }
    Text {
        visible: toggle.mode === "side_icon"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // Not laid out where it is not shown; a space, not "": an empty Text
        // follows every move of the view it sits in.
        text: visible ? toggle.count : " "
        color: "white"
        font.pixelSize: 10
    }
}

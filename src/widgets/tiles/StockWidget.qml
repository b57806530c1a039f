import QtQuick

// The stock of an item: nothing when the level is below 5 and the viewer
// may not edit it, else the level.
Text {
    objectName: "stockWidget"
    property bool canEdit: false
    property int level: 0
    visible: canEdit || level >= 5
    // Not laid out where it is not shown; a space, not "": an empty Text
    // follows every move of the view it sits in.
    text: visible ? qsTr("@count in stock").replace("@count", level) : " "
    font.pixelSize: 12
    font.weight: Font.Light
}

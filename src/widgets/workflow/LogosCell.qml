import QtQuick
import Quorvel.Widgets

// A table cell that shows the value's logos, 20 by 20 each.
TableCell {
    id: methods

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 8
        spacing: 4
        Repeater {
            model: methods.value ? methods.value.logos : []
            delegate: Image {
                required property string modelData
                width: 20
                height: 20
                sourceSize.width: 40
                sourceSize.height: 40
                fillMode: Image.PreserveAspectFit
                source: modelData
            }
        }
    }
}

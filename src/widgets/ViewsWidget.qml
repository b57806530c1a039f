import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// A view count laid over a picture: a white eye and, from one view on, a
// divider and the count in compact form.
Item {
    id: views
    objectName: "viewsWidget"

    property int count: 0
    readonly property real verticalPadding: count > 0 ? 2 : 6

    implicitWidth: 40
    implicitHeight: column.implicitHeight + 2 * verticalPadding

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "eye"
            color: "white"
            size: 20
        }
        Rectangle {
            objectName: "viewsDivider"
            visible: views.count > 0
            x: 10
            width: parent.width - 20
            height: 1
            color: "white"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "viewsCount"
            visible: views.count > 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: Helpers.shortNumber(views.count, 0)
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}

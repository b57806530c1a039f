import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One page of the widget gallery (files named "...Section.qml" use it): a title over its samples, which flow in
// rows as wide as the window allows and scroll when taller.
Flickable {
    id: section

    property string title: ""
    default property alias samples: flow.data

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true

    Rectangle {
        width: section.width
        height: Math.max(section.height, column.implicitHeight)
        color: Material.backgroundColor
    }

    Column {
        id: column
        x: 16
        width: section.width - 32
        spacing: 12
        topPadding: 16
        bottomPadding: 16
        Label {
            text: section.title
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Flow {
            id: flow
            width: parent.width
            spacing: 16
        }
    }
}

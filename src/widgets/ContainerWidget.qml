import QtQuick

// A list item with empty space below it.
Item {
    id: container
    objectName: "containerWidget"

    default property alias child: holder.data
    property real bottomPadding: 10

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height + bottomPadding

    Item {
        id: holder
        width: parent.width
        height: childrenRect.height
    }
}

import QtQuick
import QtQuick.Controls

// One sample of a gallery page: the component, with what it shows written
// under it.
Column {
    id: sample

    property string label: ""
    default property alias content: holder.data

    spacing: 4

    Item {
        id: holder
        width: childrenRect.width
        height: childrenRect.height
    }
    Label {
        width: Math.max(holder.width, 80)
        text: sample.label
        font.pixelSize: 11
        opacity: 0.6
        wrapMode: Text.Wrap
    }
}

import QtQuick
import Quorvel.Records

// The floor page: one picture, two texts.
// With `atSize` its picture is read at the size it is shown and drawn as
// it is, the house's way with pictures; without, it is read whole and
// scaled, smoothed, in every frame.
Column {
    id: page
    required property feed record
    property bool atSize: false
    Image {
        width: page.width
        height: 300
        source: page.record.getPhoto()
        asynchronous: true
        sourceSize: page.atSize ? Qt.size(width, height) : undefined
        smooth: !page.atSize
    }
    Text {
        text: page.record.getTitle()
    }
    Text {
        text: page.record.getDescription()
    }
}

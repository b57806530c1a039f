import QtQuick
import Quorvel.Records

// The floor page: one picture, two texts.
Column {
    id: page
    required property feed record
    Image {
        width: page.width
        height: 300
        source: page.record.getPhoto()
        asynchronous: true
    }
    Text {
        text: page.record.getTitle()
    }
    Text {
        text: page.record.getDescription()
    }
}

import QtQuick
import QtQuick.Controls
import QuorvelGallery

// Every page of the widget gallery, one below the other, for a person to
// scroll through (tools/screens renders the pages one by one).
ListView {
    id: gallery
    width: 390
    height: 844
    model: Fixtures.sections
    spacing: 24
    delegate: Loader {
        required property string modelData
        width: gallery.width
        source: modelData
        onLoaded: item.height = Qt.binding(() => item.implicitHeight)
    }
}

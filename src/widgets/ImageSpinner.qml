import QtQuick
import QtQuick.Controls

// The small spinner a picture shows while it loads; it turns only while
// it is shown.
Item {
    id: spinner
    BusyIndicator {
        objectName: "imageSpinner"
        anchors.centerIn: parent
        width: 20
        height: 20
        padding: 0
        running: spinner.visible
    }
}

import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material

// The loading mark: a small spinner on a rounded, raised card.
Pane {
    objectName: "loadingWidget"
    padding: 12
    Material.elevation: 4
    background: Rectangle {
        radius: 10
        color: Material.dialogColor
        border.color: Qt.rgba(0, 0, 0, 0.08)
    }
    BusyIndicator {
        implicitWidth: 36
        implicitHeight: 36
        running: true
    }
}

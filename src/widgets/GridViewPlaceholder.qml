pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Shown while a grid loads: 2 columns of 4 rounded cells with a spinner each.
Grid {
    id: grid
    columns: 2
    spacing: 8
    property real cellHeight: 160
    Repeater {
        model: 4
        Rectangle {
            width: (grid.width - grid.spacing) / 2
            height: grid.cellHeight
            radius: 20
            color: Qt.rgba(0.5, 0.5, 0.5, 0.12)
            BusyIndicator {
                anchors.centerIn: parent
                implicitWidth: 24
                implicitHeight: 24
                running: true
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The small waiting mark of list footers, pickers, forms and the modal
// loading dialog: a blue spinner on a round card of the theme's card colour,
// with a dark halo, in a 30 x 30 box centred in what it is given.
Item {
    id: loading
    objectName: "loadingWidget"

    readonly property color cardColor: Themes.look(Material.theme === Material.Dark).card

    implicitWidth: 30
    implicitHeight: 30

    Item {
        id: box
        anchors.centerIn: parent
        width: 30
        height: 30

        // The shadow: black at half opacity, spread 3 and blurred over 3 more.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4.5
            radius: 20 + 4.5
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 20 + 3
            color: Qt.rgba(0, 0, 0, 0.25)
        }
        Rectangle {
            objectName: "loadingCard"
            anchors.fill: parent
            radius: 20
            color: loading.cardColor

            BusyIndicator {
                objectName: "loadingSpinner"
                anchors.centerIn: parent
                width: 20
                height: 20
                padding: 0
                running: loading.visible
                Material.accent: "#2196F3"
            }
        }
    }
}

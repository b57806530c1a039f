import QtQuick
import QtQuick.Controls
import Quorvel.Widgets
import QuorvelGallery

// The plain bottom sheet of a contact channel, opened: the drag handle, the
// rounded top corners, the card colour, as wide as the window at every width.
GalleryPage {
    title: "Sheets"

    GallerySample {
        label: "BottomWidget, plain sheet open"
        BottomWidget {
            id: trigger
            width: 48
            height: 48
            draggable: false
            RoundIcon {
                anchors.centerIn: parent
                iconName: "phone"
                fill: "#2196F3"
            }
            sheet: Component {
                Column {
                    Repeater {
                        model: ["+237 690 11 22 33", "+237 222 00 00 00"]
                        ItemDelegate {
                            required property string modelData
                            width: parent ? parent.width : implicitWidth
                            text: qsTr("Phone number") + "\n" + modelData
                        }
                    }
                }
            }
        }
    }
    // Opened once the page has its size, by a timer the page owns.
    Timer {
        interval: 50
        running: true
        onTriggered: trigger.open()
    }
}

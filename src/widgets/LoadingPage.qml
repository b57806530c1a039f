import QtQuick

// A full waiting page: on black, arrows that keep moving towards the
// spinner in the middle from above, both sides and below.
Rectangle {
    id: page
    objectName: "loadingPage"
    color: "black"

    // An 80-long strip with one arrow that slides through it, one step a
    // second, as the auto-scrolling strips do.
    component ArrowStrip: Item {
        id: strip
        property string icon: ""
        property bool vertical: false
        property bool reversed: false
        clip: true
        width: 80
        height: 80
        Icon {
            id: arrow
            name: strip.icon
            size: 50
            color: "white"
            readonly property real travel: (strip.vertical ? strip.height : strip.width) - 50
            x: strip.vertical ? (strip.width - 50) / 2 : shift
            y: strip.vertical ? shift : (strip.height - 50) / 2
            property real shift
            SequentialAnimation on shift {
                running: strip.visible
                loops: Animation.Infinite
                NumberAnimation {
                    from: strip.reversed ? 0 : arrow.travel
                    to: strip.reversed ? arrow.travel : 0
                    duration: 1000
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        Item {
            width: row.width
            height: 80
            ArrowStrip {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "doubleUp"
                vertical: true
            }
        }
        Row {
            id: row
            height: 50
            ArrowStrip {
                height: 50
                icon: "doubleLeft"
            }
            Item {
                width: 50
                height: 50
                LoadingWidget {
                    anchors.centerIn: parent
                }
            }
            ArrowStrip {
                height: 50
                icon: "doubleRight"
                reversed: true
            }
        }
        Item {
            width: row.width
            height: 80
            ArrowStrip {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "doubleDown"
                vertical: true
                reversed: true
            }
        }
    }
}

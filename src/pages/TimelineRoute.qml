pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// The page of "/timeline". Wide windows (desktops, and tablet-sized windows
// in landscape) never show the tabbed home screen, whose Wishes tab holds the
// wide timeline: they get the wide timeline here, where the frame's side
// menu ("Wishes") leads. Phones and portrait tablets keep the wishes home,
// centred as before (1 : 4 : 1 on tablets).
ResponsiveLayout {
    id: timeline
    objectName: "timelineRoute"

    property var params: ({})

    // The home screen's choice between the two timelines.
    readonly property bool wide: windowClass === "desktop" || (landscape && (windowClass === "tablet" || tabletSized))

    phoneWidget: wide ? wideTimeline : wishesHome
    tabletWidget: wide ? wideTimeline : wishesHome
    desktopWidget: wideTimeline

    Component {
        id: wideTimeline
        PageSlot {
            objectName: "timelineWide"
            url: "qrc:/Quorvel/Wishes/TimelinePage.qml"
            title: qsTr("Wishes")
            icon: "heart"
        }
    }
    Component {
        id: wishesHome
        CentredView {
            page: Component {
                HomePage {
                    params: timeline.params
                }
            }
        }
    }
}

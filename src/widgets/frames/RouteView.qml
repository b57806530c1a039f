pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// The frame of a routed page: the page alone on narrow windows, beside the
// profile column on a tablet-sized window in landscape (2 : 4), between the
// profile column and the shop list on desktop widths (2 : 5 : 2, 20 px gaps).
ResponsiveLayout {
    id: frame

    required property Component page
    // Handed to the page when it takes route parameters.
    property var params: ({})

    // Read when the frame is built; the frame does not follow later changes.
    readonly property bool signedInAtBuild: Shell.signedIn

    readonly property string frameKind: windowClass === "desktop" ? "three"
                                        : (landscape && (windowClass === "tablet" || tabletSized)) ? "two" : "page"

    phoneWidget: frameKind === "two" ? twoColumns : pageAlone
    tabletWidget: frameKind === "two" ? twoColumns : pageAlone
    desktopWidget: threeColumns

    Component {
        id: pageAlone
        BoundLoader {
            objectName: "routePage"
            sourceComponent: frame.page
        }
    }

    Component {
        id: profileColumn
        PageSlot {
            objectName: "profileColumn"
            url: frame.signedInAtBuild ? "qrc:/Quorvel/Profile/ProfilePage.qml"
                                       : "qrc:/Quorvel/Profile/GuestProfilePage.qml"
            title: "Profile"
            icon: "person"
        }
    }

    Component {
        id: twoColumns
        Page {
            Row {
                anchors.fill: parent
                BoundLoader {
                    width: parent.width * 2 / 6
                    height: parent.height
                    sourceComponent: profileColumn
                }
                BoundLoader {
                    objectName: "routePage"
                    width: parent.width * 4 / 6
                    height: parent.height
                    sourceComponent: frame.page
                }
            }
        }
    }

    Component {
        id: threeColumns
        Page {
            Row {
                id: row
                anchors.fill: parent
                spacing: 20
                readonly property real unit: (width - 2 * spacing) / 9
                BoundLoader {
                    width: row.unit * 2
                    height: parent.height
                    sourceComponent: profileColumn
                }
                BoundLoader {
                    objectName: "routePage"
                    width: row.unit * 5
                    height: parent.height
                    sourceComponent: frame.page
                }
                PageSlot {
                    objectName: "shopColumn"
                    width: row.unit * 2
                    height: parent.height
                    url: "qrc:/Quorvel/Shops/ShopsPage.qml"
                    title: qsTr("Shops")
                    icon: "home"
                    properties: ({ "columns": 1 })
                }
            }
        }
    }
}

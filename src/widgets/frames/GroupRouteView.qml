pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// The frame of one order group's page: alone on phones and on tablets in
// portrait; beside the order groups (1 : 2) on tablets in landscape; on
// desktop widths blank, order groups, 50 px, the page, 50 px, the carts
// (1 : 2 : 50 px : 4 : 50 px : 3).
ResponsiveLayout {
    id: frame

    required property Component page

    phoneWidget: pageAlone
    tabletWidget: landscape ? withGroups : pageAlone
    desktopWidget: sixParts

    Component {
        id: pageAlone
        BoundLoader {
            objectName: "routePage"
            sourceComponent: frame.page
        }
    }

    Component {
        id: withGroups
        Row {
            PageSlot {
                objectName: "groupsColumn"
                width: parent.width / 3
                height: parent.height
                url: "qrc:/Quorvel/Carts/GroupsPage.qml"
                title: qsTr("Orders")
                icon: "cart"
            }
            BoundLoader {
                objectName: "routePage"
                width: parent.width * 2 / 3
                height: parent.height
                sourceComponent: frame.page
            }
        }
    }

    Component {
        id: sixParts
        Row {
            id: row
            readonly property real unit: (width - 100) / 10
            Page {
                width: row.unit
                height: parent.height
            }
            PageSlot {
                objectName: "groupsColumn"
                width: row.unit * 2
                height: parent.height
                url: "qrc:/Quorvel/Carts/GroupsPage.qml"
                title: qsTr("Orders")
                icon: "cart"
            }
            Page {
                width: 50
                height: parent.height
            }
            BoundLoader {
                objectName: "routePage"
                width: row.unit * 4
                height: parent.height
                sourceComponent: frame.page
            }
            Page {
                width: 50
                height: parent.height
            }
            PageSlot {
                objectName: "cartsColumn"
                width: row.unit * 3
                height: parent.height
                url: "qrc:/Quorvel/Carts/CartsPage.qml"
                title: qsTr("Cart")
                icon: "cart"
            }
        }
    }
}

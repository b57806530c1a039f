pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A page centred between two empty areas: alone on phones, 1 : 4 : 1 on
// tablets, 2 : 4 : 2 on desktops.
ResponsiveLayout {
    id: centred

    required property Component page

    phoneWidget: pageAlone
    tabletWidget: Component {
        CentredRow {
            side: 1
        }
    }
    desktopWidget: Component {
        CentredRow {
            side: 2
        }
    }

    Component {
        id: pageAlone
        BoundLoader {
            objectName: "routePage"
            sourceComponent: centred.page
        }
    }

    // An inline component of an unbound file (Qt 6.4's loaders and sheets cannot
    // build bound ones): the lines reading the file's ids switch the check off.
    component CentredRow: Page {
        id: row
        property int side: 1
        readonly property real unit: width / (4 + 2 * side)
        BoundLoader {
            objectName: "routePage"
            x: row.unit * row.side
            width: row.unit * 4
            height: parent.height
            sourceComponent: centred.page
        }
    }
}

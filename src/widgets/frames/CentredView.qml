import QtQuick
import QtQuick.Controls

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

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
        Loader {
            objectName: "routePage"
            sourceComponent: centred.page
        }
    }

    component CentredRow: Page {
        id: row
        property int side: 1
        readonly property real unit: width / (4 + 2 * side)
        Loader {
            objectName: "routePage"
            x: row.unit * row.side
            width: row.unit * 4
            height: parent.height
            sourceComponent: centred.page
        }
    }
}

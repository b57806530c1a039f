import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// The search's results are made by a loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// The shops known to the program in a grid of `columns` columns (two on
// "/shops", one as the desktop frame's side column), filled page by page
// from the shop search: the first page after the first frame, the next one
// each time the grid is scrolled to its end, and again from the first page
// when it is pulled down. A tap on a shop makes it current and opens its
// quick view. The search button asks for a text and shows the shops that
// match it.
Page {
    id: page
    objectName: "shopsPage"

    property var params: ({})
    property int columns: 2
    // The text searched, "" while the known shops show.
    property string searched: ""
    property bool searching: false

    Timer {
        interval: 0
        running: true
        onTriggered: ShopController.searchShops(false)
    }

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.primaryTextColor
        Material.elevation: 0
        height: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            Label {
                visible: !page.searching
                Layout.fillWidth: true
                text: qsTr("Shops")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            TextField {
                id: searchField
                objectName: "shopsSearchField"
                visible: page.searching
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                onAccepted: page.searched = searchField.text
            }
            ToolButton {
                objectName: "shopsSearch"
                text: page.searching ? "\u00d7" : ""
                font.pixelSize: 22
                Icon {
                    anchors.centerIn: parent
                    visible: !page.searching
                    name: "search"
                    size: 22
                    color: page.Material.primaryTextColor
                }
                onClicked: {
                    page.searching = !page.searching
                    if (page.searching) {
                        searchField.forceActiveFocus()
                    } else {
                        searchField.text = ""
                        page.searched = ""
                    }
                }
            }
        }
    }

    ShopsGrid {
        id: grid
        objectName: "shopsGrid"
        visible: page.searched === ""
        anchors.fill: parent
        anchors.bottomMargin: ShopController.shopSearchLoading ? 50 : 0
        clip: true
        crossAxisCount: page.columns
        shops: ShopController.knownShops
        footer: Item {
            width: grid.width
            height: 70
        }
        onMovementEnded: {
            if (grid.atYEnd && !ShopController.shopSearchLoading)
                ShopController.searchShops(false)
        }
        onDragEnded: {
            if (grid.contentY - grid.originY < -80)
                ShopController.searchShops(true)
        }
    }
    Item {
        objectName: "shopsLoading"
        visible: page.searched === "" && ShopController.shopSearchLoading
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50
        LoadingWidget {
            anchors.centerIn: parent
        }
    }

    Loader {
        anchors.fill: parent
        active: page.searched !== ""
        sourceComponent: SearchShops {
            query: page.searched
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The shops known to the program in a grid of `columns` columns (two on
// "/shops", one as the desktop frame's side column), filled page by page
// from the shop search: the first page after the first frame, the next one
// each time the grid is scrolled to its end, and again from the first page
// when it is pulled down. A tap on a shop makes it current and opens its
// quick view. The search button opens the shop search.
Page {
    id: page
    objectName: "shopsPage"

    property var params: ({})
    property int columns: 2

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
                Layout.fillWidth: true
                text: qsTr("Shops")
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "shopsSearch"
                Accessible.name: qsTr("Search")
                contentItem: Icon {
                    name: "search"
                    size: 22
                    color: page.Material.primaryTextColor
                }
                onClicked: Shell.to("/search/shops")
            }
        }
    }

    ShopsGrid {
        id: grid
        objectName: "shopsGrid"
        anchors.fill: parent
        anchors.bottomMargin: ShopController.shopSearchLoading ? 50 : 0
        clip: true
        crossAxisCount: page.columns
        shops: ShopController.knownShops
        footer: gridFoot.view
        ViewPart {
            id: gridFoot
            part: Item {
                width: grid.width
                height: 70
            }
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
        visible: ShopController.shopSearchLoading
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50
        LoadingWidget {
            anchors.centerIn: parent
        }
    }
}

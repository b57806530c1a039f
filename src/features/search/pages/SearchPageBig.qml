pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Lensora
import Quorvel.Tiles
import Quorvel.Widgets

// The market on wide windows: a search bar (the listing search), the
// slides, the home sections as strips, and the listings in a grid or a list
// (always a grid of three on desktops), paged on at the end of the page and
// reloaded when it is pulled down.
Page {
    id: market
    objectName: "searchPageBig"

    readonly property int windowWidth: market.Window.window ? market.Window.window.width : market.width
    readonly property string widthClass: market.windowWidth >= 1200 ? "desktop" : market.windowWidth >= 600 ? "tablet" : "phone"
    readonly property real slidesHeight: market.windowWidth < 600 ? 200
        : market.windowWidth < 1440 ? (market.windowWidth > 768 ? 350 : 300)
        : market.windowWidth >= 1900 ? 650 : 500

    function nextPage() {
        if (!ProductController.loading)
            SellController.loadSells(false)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: SellController.loadData()
    }

    header: ToolBar {
        Material.background: market.Material.backgroundColor
        Material.elevation: 0
        height: 56
        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            // A shop's staff, come to the market from the shop, go back to it.
            BackButton {
                objectName: "marketBack"
            }
            ItemDelegate {
                objectName: "marketSearchBar"
                // Read, not drawn: the content item draws it.
                text: qsTr("Search...")
                Layout.fillWidth: true
                Layout.fillHeight: true
                background: Rectangle {
                    radius: height / 2
                    color: "transparent"
                    border.color: "#c0c0c0"
                }
                contentItem: RowLayout {
                    Icon {
                        name: "search"
                        color: Shell.darkMode ? "white" : "grey"
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Search...")
                        color: Shell.darkMode ? "white" : "grey"
                    }
                }
                onClicked: {
                    SellController.clearSelectedCategories()
                    Shell.to("/sells/search")
                }
            }
            LensoraWidget {
                Layout.alignment: Qt.AlignVCenter
                color: Themes.primary
            }
            CartButtonWidget {
                objectName: "marketCart"
                color: Themes.primary
            }
        }
    }

    Flickable {
        id: page
        objectName: "marketScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onMovementEnded: {
            if (atYEnd)
                market.nextPage()
        }
        onDragEnded: {
            if (contentY - originY < -80) {
                SellController.searchTypeFromServer(true)
                SellController.loadData()
            }
        }

        ColumnLayout {
            id: column
            width: page.width
            spacing: 10

            // No room while the service has no slides: the placeholder
            // slide alone draws nothing.
            SlidesWidget {
                id: slides
                objectName: "marketSlides"
                visible: slides.anyShown
                Layout.fillWidth: true
                Layout.preferredHeight: slides.anyShown ? market.slidesHeight : 0
            }
            ContactUs {
                Layout.fillWidth: true
            }
            BannerWidget {
                Layout.fillWidth: true
                page: "Search"
            }
            FindAGiftWidget {
                Layout.fillWidth: true
            }
            PopularWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            TopCategoriesWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            PromotionsWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            NewShopsWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            NewSellsWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            TopCollectionsWidget {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 12
                Label {
                    text: qsTr("Display style:")
                }
                ToolButton {
                    objectName: "marketGridStyle"
                    Accessible.name: qsTr("Show as a grid")
                    contentItem: Icon {
                        name: "category"
                        size: 25
                        color: SellController.gridView ? market.Material.foreground : "#707070"
                    }
                    onClicked: SellController.gridView = true
                }
                ToolButton {
                    objectName: "marketListStyle"
                    Accessible.name: qsTr("Show as a list")
                    contentItem: Icon {
                        name: "list"
                        size: 32
                        color: SellController.gridView ? "#707070" : market.Material.foreground
                    }
                    onClicked: SellController.gridView = false
                }
            }
            BoundLoader {
                id: listings
                objectName: "marketListings"
                Layout.fillWidth: true
                Layout.preferredHeight: item ? (item as Flickable).contentHeight : 0
                sourceComponent: market.widthClass === "desktop" || SellController.gridView ? gridForm : listForm
            }
            MakeAWishWidget {
                objectName: "marketNotFound"
                Layout.fillWidth: true
                visible: !SellController.loadingSells && SellController.sells.count === 0
                onReload: {
                    SellController.loadData()
                    ProductController.searchNext()
                    ShopController.searchShops(true)
                }
            }
            Item {
                Layout.preferredHeight: 70
            }
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        height: 50
        running: SellController.loadingSells
        visible: running
    }

    Component {
        id: gridForm
        SellGrid {
            objectName: "marketGrid"
            interactive: false
            sells: SellController.sells
            source: "search"
            crossAxisCount: market.widthClass === "desktop" ? 3 : 2
            imageHeight: market.widthClass === "desktop" ? 180 : market.widthClass === "tablet" ? 350 : 150
            onChanged: updated => CollectionController.addCollection(updated)
        }
    }
    Component {
        id: listForm
        SellsList {
            objectName: "marketList"
            interactive: false
            sells: SellController.sells
            source: "search"
            onChanged: updated => CollectionController.addCollection(updated)
        }
    }
}

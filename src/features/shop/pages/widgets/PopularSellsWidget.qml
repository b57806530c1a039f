pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's popular offers, of `type` when one is given. With `grid` the
// titled grid of the shop's quick view; without, a sideways strip "Popular"
// with "See all": six placeholder tiles while the page is asked for, then
// the offers, or nothing at all when the shop has none.
Item {
    id: popular
    objectName: "popularSells"

    property shop shop
    property string type: ""
    property bool grid: false

    readonly property int shopId: TileRules.shopId(popular.shop)
    readonly property bool shown: popular.grid || offers.loading || offers.rows.count > 0

    visible: popular.shown
    implicitHeight: popular.grid ? gridForm.implicitHeight : !popular.shown ? 0
                    : offers.loading ? placeholders.implicitHeight : strip.implicitHeight
    Behavior on implicitHeight {
        NumberAnimation { duration: 200 }
    }
    clip: true

    function seeAll() {
        SellController.clearSelectedCategories()
        Shell.to("/sells/search?section=popular&shopId=" + popular.shopId)
    }

    ShopSells {
        id: offers
        shopId: popular.shopId
        section: "popular"
        type: popular.type
    }
    // A page-owned timer: a section that already left never asks.
    Timer {
        interval: 0
        running: !popular.grid
        onTriggered: offers.load()
    }

    BoundLoader {
        id: gridForm
        active: popular.grid
        width: popular.width
        sourceComponent: ShopSellsSection {
            width: popular.width
            shop: popular.shop
            sectionCode: "popular"
            type: popular.type
        }
    }

    HorizontalListWidget {
        id: placeholders
        objectName: "popularPlaceholders"
        visible: !popular.grid && offers.loading
        width: popular.width
        title: qsTr("Popular")
        actionLabel: ""
        stripHeight: 120
        model: 6
        delegate: TileWidget {
            objectName: "popularPlaceholder"
            width: 140
            height: 100
            // Placeholders take no taps.
            enabled: false
            caption: "...."
            color: popular.Material.backgroundColor
            imageUrl: UserScreens.remoteText("loader_indicator")
        }
    }

    SellsHorizontalWidget {
        id: strip
        objectName: "popularStrip"
        visible: !popular.grid && !offers.loading && offers.rows.count > 0
        width: popular.width
        title: qsTr("Popular")
        actionLabel: qsTr("See all")
        color: popular.Material.foreground
        sells: offers.rows
        onMore: popular.seeAll()
    }
}

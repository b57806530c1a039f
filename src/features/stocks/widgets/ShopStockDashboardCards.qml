import QtQuick
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The current shop's stock figures in two rows: branches (for those who
// may edit them), products and stocks, then goods in, goods out and assets;
// each opens its list, products and stocks only when `linkable`.
GridLayout {
    id: cards
    objectName: "shopStockCards"

    property bool linkable: false
    readonly property shop shop: ShopController.currentShop
    readonly property int shopId: cards.shop.id
    readonly property bool showsBranches: Helpers.can("edit", "Warehouse")

    columns: 3
    rowSpacing: 12
    columnSpacing: 12

    StockDashboardCard {
        objectName: "stockCardBranches"
        visible: cards.showsBranches
        Layout.fillWidth: true
        caption: qsTr("Branches")
        value: String(cards.shop.warehousesCount)
        symbol: "\u2302"
        linked: true
        onClicked: Router.to("/businesses/" + cards.shopId + "/warehouses?&shop_id=" + cards.shopId)
    }
    StockDashboardCard {
        objectName: "stockCardProducts"
        Layout.fillWidth: true
        caption: qsTr("Products")
        value: String(cards.shop.productsCount)
        symbol: "\u2630"
        linked: cards.linkable
        onClicked: Router.to("/businesses/" + cards.shopId + "/myproducts?shopId=" + cards.shopId)
    }
    StockDashboardCard {
        objectName: "stockCardStocks"
        Layout.fillWidth: true
        caption: qsTr("Stocks")
        value: String(Math.trunc(cards.shop.stocksSum))
        symbol: "\u25A4"
        linked: cards.linkable
        onClicked: Router.to("/businesses/" + cards.shopId + "/stocks?shop_id=" + cards.shopId)
    }
    StockDashboardCard {
        objectName: "stockCardIn"
        Layout.fillWidth: true
        caption: qsTr("In")
        value: String(cards.shop.stockIn)
        symbol: "\u2193"
        linked: true
        onClicked: Router.to("/businesses/" + cards.shopId + "/histories?type=IN&shopId=" + cards.shopId)
    }
    StockDashboardCard {
        objectName: "stockCardOut"
        Layout.fillWidth: true
        caption: qsTr("Out")
        value: String(cards.shop.stockOut)
        symbol: "\u2191"
        linked: true
        onClicked: Router.to("/businesses/" + cards.shopId + "/histories?type=OUT&shopId=" + cards.shopId)
    }
    StockDashboardCard {
        objectName: "stockCardAssets"
        Layout.fillWidth: true
        caption: qsTr("Assets")
        // The shop carries no count of assets: its stock sum stands in.
        value: String(Math.trunc(cards.shop.stocksSum))
        symbol: "\u2630"
        linked: true
        onClicked: Router.to("/businesses/" + cards.shopId + "/assets?shopId=" + cards.shopId)
    }
}

import QtQuick
import Quorvel

// The dialog's content is made by the dialog's loader, which on this Qt
// cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into it.
// qmllint disable unqualified

// The home section "Shops": newly opened shops near the current point,
// loaded by the shop controller; always a grid, whatever `grid` says.
HomeSection {
    id: shops
    objectName: "newShopsWidget"

    // Kept as the landing page sets it; the section always shows its grid.
    property bool gridFlag: true

    grid: true
    title: qsTr("Shops")
    kind: "shop"
    viewType: "new_shops_widget"
    rows: ShopController.newShops
    onLoad: ShopController.loadNewShops(false)
    dialog: Component {
        SectionDialog {
            title: qsTr("New Shops")
            rows: ShopController.newShops
            kind: "shop"
            aspectRatio: 0.85
            bottomBar: "createShop"
            onCreateShop: ShopController.startShopCreation()
        }
    }
}

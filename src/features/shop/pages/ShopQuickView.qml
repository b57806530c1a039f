import QtQuick
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's quick view outside a grid: its business page in sheet form at 0.9
// of the window; "View Shop" opens its page. The shop is the current one
// when the sheet opens.
BottomSheet {
    id: quickView
    objectName: "shopQuickView"

    readonly property double shopId: DisplayRules.idOf(ShopController.currentShop)

    title: ShopController.currentShop.title
    viewTitle: qsTr("View Shop")
    initialChildSize: 0.9
    hasViewAction: true
    onViewClicked: {
        console.log("shop nav")
        Router.to("/shops/" + quickView.shopId)
    }
    onClosed: destroy()

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        BusinessDetailsPage {
            id: bodyRoot
            readonly property ShopQuickView host: quickView as ShopQuickView // qmllint disable unqualified
            width: bodyRoot.host.width
            bottomSheet: true
            pageHeight: bodyRoot.host.height
        }
    }
}

pragma ComponentBehavior: Bound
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

    content: Component {
        BusinessDetailsPage {
            width: quickView.width
            bottomSheet: true
            pageHeight: quickView.height
        }
    }
}

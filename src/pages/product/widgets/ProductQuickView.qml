import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// The components of this file are made by loaders, which on this Qt cannot
// make components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// A product's quick view: a sheet at 0.9 of the window, titled with the
// product, holding its details page in sheet form and, for whoever may edit
// the product, the save button. "View" opens the product's page. The
// product is the controller's current one when the sheet opens.
BottomSheet {
    id: quickView
    objectName: "productQuickView"

    property double collectionId: 0
    property string wishId: ""

    title: details.product.title
    viewTitle: qsTr("View")
    initialChildSize: 0.9
    hasViewAction: true
    onViewClicked: Router.to(details.pageRoute(quickView.collectionId, Number(quickView.wishId)))
    onClosed: destroy()

    ProductDetails {
        id: details
        controller: ProductController
    }

    content: Component {
        Column {
            width: quickView.width
            spacing: 8
            ProductDetailsPage {
                width: parent.width
                inSheet: true
                wishId: quickView.wishId
                collectionId: quickView.collectionId
                onCloseRequested: quickView.close()
            }
            SaveProductWidget {
                objectName: "quickViewSave"
                visible: details.owner
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 32, 400)
            }
        }
    }
}

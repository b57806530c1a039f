pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// A product's quick view: a sheet at 0.9 of the window, titled with the
// product, holding its details page in sheet form and, for whoever may edit
// the product, the save button. "View" opens the product's page. The
// product is the controller's current one when the sheet opens.
BottomSheet {
    id: quickView
    objectName: "productQuickView"

    property double collectionId: 0
    property string wishId: ""
    // How many lines of the collection's carts are this product.
    property int gettingCount: 0
    // Asked once the sheet shows: whether the person's carts hold it.
    property bool cartAnswered: false
    property bool inCart: false
    Timer {
        interval: 0
        running: quickView.visible && !quickView.cartAnswered
        onTriggered: {
            quickView.inCart = CartController.isInCart(details.productId)
            quickView.cartAnswered = true
        }
    }

    title: details.product.title
    viewTitle: qsTr("View")
    subTitle: Component {
        Item {
            implicitHeight: 24
            implicitWidth: getting.implicitWidth
            BusyIndicator {
                visible: !quickView.cartAnswered
                running: visible
                width: 20
                height: 20
            }
            Row {
                id: getting
                objectName: "productGettingLine"
                visible: quickView.cartAnswered && quickView.inCart
                spacing: 6
                Rectangle {
                    width: 20
                    height: 20
                    radius: 10
                    color: "white"
                    Label { anchors.centerIn: parent; text: "👤"; color: "#2196f3"; font.pixelSize: 12 }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "productGettingText"
                    width: Math.min(implicitWidth, quickView.width - 80)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: quickView.gettingCount > 1
                        ? Translator.fillText(qsTr("@count people are getting this."), { count: quickView.gettingCount })
                        : "1 person is getting this."
                }
            }
        }
    }
    initialChildSize: 0.9
    hasViewAction: true
    // A page opened from inside the sheet ("Place Order" leads to the order)
    // shows once the sheet is gone, as the shop's sheet does.
    Connections {
        target: Router
        enabled: quickView.opened
        function onLocationChanged() {
            quickView.close()
        }
    }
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

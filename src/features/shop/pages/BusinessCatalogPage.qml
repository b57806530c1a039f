import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's catalogue ("/shop/catalog/<id>"): the shop of the route made
// current (without a request when it already is), then the shop's wished
// products and collections. While the shop is awaited a progress indicator
// shows; a shop that cannot be loaded shows "No shop found".
Page {
    id: page
    objectName: "businessCatalogPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShopId: load.routeId(String(page.routeParams["shopId"] ?? ""))

    ShopBoard {
        id: ids
    }
    ShopPageLoad {
        id: load
        withFigures: false
        shopId: page.routeShopId
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: load.state === "error" ? failed
                                                : load.state === "ready" && ids.idOf(ShopController.currentShop) === page.routeShopId
                                                  ? wishes : waiting
    }
    Component {
        id: waiting
        Item {
            objectName: "catalogLoading"
            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }
    Component {
        id: failed
        Item {
            Label {
                objectName: "catalogNoShop"
                anchors.centerIn: parent
                text: qsTr("No shop found")
            }
        }
    }
    Component {
        id: wishes
        PageSlot {
            objectName: "catalogWishes"
            url: "qrc:/Quorvel/Wishes/WishListsPage.qml"
            title: ShopController.currentShop.title
            icon: "store"
            properties: ({ "shop": ShopController.currentShop })
        }
    }
}

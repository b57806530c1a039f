import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// A shop at a glance, opened by a tap on a shop card once the shop is the
// current one: the shop's offers paged from the server in a searchable grid
// titled with its name, above them its new offers, its promoted ones and its
// popular ones (for a shop that has sold any), and the shop's action bar
// with its picture at the bottom. Made for one opening: it goes when closed,
// and it closes as soon as the page it was opened over is replaced or
// covered (any move of the router), so it never stands over another page.
DialogWidget {
    id: popup
    objectName: "shopPopup"

    property shop shop
    readonly property string shopId: String(TileRules.shopId(popup.shop))
    readonly property bool wide: width >= 600

    onClosed: destroy()
    Connections {
        target: Router
        function onLocationChanged() {
            popup.close()
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        BoundLoader {
            id: bodyRoot
            readonly property ShopPopup host: popup as ShopPopup // qmllint disable unqualified
            width: bodyRoot.host.width
            height: bodyRoot.host.height
            active: bodyRoot.host.visible
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: CustomGridsWidget {
                id: sourceComponentRoot
                readonly property ShopPopup host: popup as ShopPopup // qmllint disable unqualified
                objectName: "shopPopupGrid"
                title: sourceComponentRoot.host.shop.title
                kind: "sell"
                searchPath: "/v1/sells"
                query: ({ "shop_id": sourceComponentRoot.host.shopId, "shop": sourceComponentRoot.host.shopId })
                aspectRatio: 0.5
                mainAxisSpacing: 16
                crossAxisSpacing: 16
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                itemBuilder: Component {
                    SellCell {
                        property int index
                        property sell record
                        sell: record
                        shop: popup.shop // qmllint disable unqualified
                        showDetails: false
                    }
                }
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                topSlivers: Component {
                    ShopPopupSections {
                        id: bodyRoot1
                        readonly property ShopPopup host: popup as ShopPopup // qmllint disable unqualified
                        shop: bodyRoot1.host.shop
                        onLeaving: bodyRoot1.host.close()
                    }
                }
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                bottomBar: Component {
                    Item {
                        id: bodyRoot2
                        readonly property ShopPopup host: popup as ShopPopup // qmllint disable unqualified
                        implicitHeight: bar.implicitHeight + 16
                        ShopToolBar {
                            id: bar
                            x: 8
                            y: 8
                            width: parent.width - 16
                            shop: bodyRoot2.host.shop
                            showImage: true
                            onDetailsOpened: bodyRoot2.host.close()
                        }
                    }
                }
            }
        }
    }
}

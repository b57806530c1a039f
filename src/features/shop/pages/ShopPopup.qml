pragma ComponentBehavior: Bound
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
    content: Component {
        BoundLoader {
            width: popup.width
            height: popup.height
            active: popup.visible
            sourceComponent: CustomGridsWidget {
                objectName: "shopPopupGrid"
                title: popup.shop.title
                kind: "sell"
                searchPath: "/v1/sells"
                query: ({ "shop_id": popup.shopId, "shop": popup.shopId })
                aspectRatio: 0.5
                mainAxisSpacing: 16
                crossAxisSpacing: 16
                itemBuilder: Component {
                    SellCell {
                        property int index
                        property sell record
                        sell: record
                        shop: popup.shop
                        showDetails: false
                    }
                }
                topSlivers: Component {
                    ShopPopupSections {
                        shop: popup.shop
                        onLeaving: popup.close()
                    }
                }
                bottomBar: Component {
                    Item {
                        implicitHeight: bar.implicitHeight + 16
                        ShopToolBar {
                            id: bar
                            x: 8
                            y: 8
                            width: parent.width - 16
                            shop: popup.shop
                            showImage: true
                            onDetailsOpened: popup.close()
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One promotion's offers as a strip titled with its name: the first ten of
// the given kind ("" for every kind), asked once after the strip's first
// frame, with "See all" and the countdown under them opening the
// promotion's page. While the offers load six placeholder tiles stand in;
// a promotion without offers takes no space once the reply has come.
Item {
    id: preview
    objectName: "promotionSellsPreview"

    property promotion promotion
    property string type: ""

    readonly property bool loading: offers.loading
    readonly property int count: offers.recordCount
    readonly property bool shown: preview.loading || preview.count > 0

    visible: preview.shown
    implicitWidth: 300
    implicitHeight: preview.shown ? card.implicitHeight : 0

    function openPromotion() {
        Shell.to("/promotions/" + PromotionController.idOf(preview.promotion))
    }

    PagingModel {
        id: offers
        kind: "sell"
        searchPath: "/v1/sells"
        query: ({
            "per_page": "10",
            "shop": String(PromotionController.shopIdOf(preview.promotion)),
            "shop_id": String(PromotionController.shopIdOf(preview.promotion)),
            "type": preview.type,
            "promotion_id": String(PromotionController.idOf(preview.promotion))
        })
    }
    // The strip's own timer: one that already left never asks.
    Timer {
        interval: 0
        running: true
        onTriggered: offers.start()
    }

    Pane {
        id: card
        visible: preview.shown
        width: preview.width
        padding: 0
        Material.elevation: 1

        Column {
            width: parent.width
            HorizontalListWidget {
                objectName: "promotionSellsPlaceholder"
                visible: preview.loading
                width: parent.width
                title: preview.promotion.name
                stripHeight: 120
                items: [placeholderTile, placeholderTile, placeholderTile,
                        placeholderTile, placeholderTile, placeholderTile]
            }
            SellsHorizontalWidget {
                objectName: "promotionSellsStrip"
                visible: !preview.loading
                width: parent.width
                sells: offers
                title: preview.promotion.name
                actionLabel: qsTr("See all")
                actionColor: "#FF4081"
                onMore: preview.openPromotion()
            }
            Item {
                visible: !preview.loading
                width: parent.width
                height: countdown.implicitHeight + 10
                CountdownWidget {
                    id: countdown
                    objectName: "promotionSellsCountdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    promotion: preview.promotion
                    strict: false
                }
            }
        }
    }

    Component {
        id: placeholderTile
        Item {
            width: 145
            height: 100
            TileWidget {
                width: 140
                height: 100
                elevation: 0
                // Placeholders take no taps.
                enabled: false
                caption: "...."
            }
        }
    }
}

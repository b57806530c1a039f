pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Purchases
import Quorvel.Records
import Quorvel.Widgets

// A purchase of the purchases list: folded, the tile's top; unfolded, the
// purchase's full card, which reads the row's record only then.
WorkflowListTile {
    id: tile
    objectName: "purchaseTile"

    required property var model

    signal cancelAsked(purchase record)
    signal stepAsked(purchase record)

    card: Component {
        PurchaseShopWidget {
            id: full
            record: tile.model.record
            showPicture: DataController.showImages
            unfolded: true
            onUnfoldedChanged: {
                if (!full.unfolded)
                    tile.unfolded = false
            }
            onStepAsked: r => tile.stepAsked(r)
            onCancelAsked: r => tile.cancelAsked(r)
        }
    }
}

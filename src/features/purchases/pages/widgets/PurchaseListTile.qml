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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    card: Component {
        PurchaseShopWidget {
            id: full
            readonly property PurchaseListTile host: tile as PurchaseListTile // qmllint disable unqualified
            record: full.host.model.record
            showPicture: DataController.showImages
            unfolded: true
            onUnfoldedChanged: {
                if (!full.unfolded)
                    full.host.unfolded = false
            }
            onStepAsked: r => tile.stepAsked(r)
            onCancelAsked: r => tile.cancelAsked(r)
        }
    }
}

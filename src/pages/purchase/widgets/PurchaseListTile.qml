import QtQuick
import Quorvel.Controllers
import Quorvel.Purchases
import Quorvel.Records
import Quorvel.Widgets

// The card is made by the tile's loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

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

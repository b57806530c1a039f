import QtQuick
import Quorvel.Controllers
import Quorvel.Supplies
import Quorvel.Records
import Quorvel.Widgets

// The card is made by the tile's loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

// A supply of the supplies list: folded, the tile's top; unfolded, the
// supply's full card, which reads the row's record only then.
WorkflowListTile {
    id: tile
    objectName: "batchTile"

    required property var model

    signal cancelAsked(batch record)
    signal stepAsked(batch record)

    card: Component {
        BatchShopWidget {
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

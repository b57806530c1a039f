pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Supplies
import Quorvel.Records
import Quorvel.Widgets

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

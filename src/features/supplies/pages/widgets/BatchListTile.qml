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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    card: Component {
        BatchShopWidget {
            id: full
            readonly property BatchListTile host: tile as BatchListTile // qmllint disable unqualified
            record: full.host.model.record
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

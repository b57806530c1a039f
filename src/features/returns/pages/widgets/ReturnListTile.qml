import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// A return of the returns list: folded, the tile's top; unfolded, the
// return's full card, which reads the row's record only then.
WorkflowListTile {
    id: tile
    objectName: "returnTile"

    required property var model

    signal cancelAsked(orderReturn record)
    signal stepAsked(orderReturn record)

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    card: Component {
        ReturnShopWidget {
            id: full
            readonly property ReturnListTile host: tile as ReturnListTile // qmllint disable unqualified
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

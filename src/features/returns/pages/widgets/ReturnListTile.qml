pragma ComponentBehavior: Bound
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

    card: Component {
        ReturnShopWidget {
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

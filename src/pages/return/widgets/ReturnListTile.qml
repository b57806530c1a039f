import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The card is made by the tile's loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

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

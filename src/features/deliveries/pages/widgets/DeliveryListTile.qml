import QtQuick
import Quorvel.Controllers
import Quorvel.Deliveries
import Quorvel.Records
import Quorvel.Widgets

// A delivery of the deliveries list: folded, the tile's top; unfolded, the
// delivery's full card, which reads the row's record only then.
WorkflowListTile {
    id: tile
    objectName: "deliveryTile"

    required property var model

    signal cancelAsked(delivery record)
    signal stepAsked(delivery record)

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    card: Component {
        DeliveryShopWidget {
            id: full
            readonly property DeliveryListTile host: tile as DeliveryListTile // qmllint disable unqualified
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

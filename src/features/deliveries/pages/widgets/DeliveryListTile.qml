pragma ComponentBehavior: Bound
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

    card: Component {
        DeliveryShopWidget {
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

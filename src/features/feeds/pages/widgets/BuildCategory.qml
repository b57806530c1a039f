pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One category of the feed with its products.
FeedCardFrame {
    id: card
    objectName: "buildCategory"

    property category category
    readonly property string picture: card.category.shownPhoto

    recordId: TileRules.categoryId(card.category)
    backdrop: card.picture
    showPhoto: card.picture !== ""
    photo: card.picture
    name: card.category.name
    description: card.category.description
    strip: FeedController.categoryStrip(card.category)
    hasStrip: FeedController.categoryHasProducts(card.category)
    toolbar: Component {
        FeedCardBar {
            id: bodyRoot
            objectName: "categoryCardBar"
            followType: "category"
            record: card.category
            title: card.category.name
            actionText: qsTr("See all")
            onAction: Router.to("/categories/" + TileRules.categoryId(card.category))
        }
    }
}

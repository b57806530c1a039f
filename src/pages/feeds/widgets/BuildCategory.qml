import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// qmllint disable unqualified

// One category of the feed with its products.
FeedCardFrame {
    id: card
    objectName: "buildCategory"

    property category category

    backdrop: card.category.photo
    showPhoto: card.category.photo !== ""
    photo: card.category.photo
    name: card.category.name
    description: card.category.description
    strip: FeedController.categoryStrip(card.category)
    hasStrip: FeedController.categoryHasProducts(card.category)
    toolbar: Component {
        FeedCardBar {
            objectName: "categoryCardBar"
            followType: "category"
            record: card.category
            actionText: qsTr("See all")
            onAction: Router.to("/categories/" + TileRules.categoryId(card.category))
        }
    }
}

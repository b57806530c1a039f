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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    toolbar: Component {
        FeedCardBar {
            id: bodyRoot
            readonly property BuildCategory host: card as BuildCategory // qmllint disable unqualified
            objectName: "categoryCardBar"
            followType: "category"
            record: bodyRoot.host.category
            title: bodyRoot.host.category.name
            actionText: qsTr("See all")
            onAction: Router.to("/categories/" + TileRules.categoryId(bodyRoot.host.category))
        }
    }
}

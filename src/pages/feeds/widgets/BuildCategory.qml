import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Categories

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
        CategoryToolBar {
            category: card.category
            showPhoto: false
        }
    }
}

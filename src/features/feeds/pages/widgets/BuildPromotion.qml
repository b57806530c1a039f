pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets
import Quorvel.Records

// One promotion of the feed with its items, its countdown under its
// picture, and its bar: follow and "View".
FeedCardFrame {
    id: card
    objectName: "buildPromotion"

    property promotion promotion

    colors: "#0D47A1,#1565C0,#1E88E5,#42A5F5"
    recordId: DisplayRules.idOf(card.promotion)
    backdrop: card.promotion.photoUrl
    photo: card.promotion.photoUrl
    name: card.promotion.name
    description: card.promotion.description
    strip: FeedController.promotionStrip(card.promotion)
    hasStrip: FeedController.promotionHasItems(card.promotion)
    belowPhoto: Component {
        CountdownWidget {
            objectName: "buildPromotionCountdown"
            promotion: card.promotion
            decoration: CountdownDecoration {
                color: "#FF4081"
                radius: 8
                textColor: "white"
                fontWeight: Font.Normal
                padding: 4
            }
        }
    }
    toolbar: Component {
        PromotionToolBar {
            promotion: card.promotion
        }
    }
}

import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The components of this file are made by loaders and views; unbound, the
// linter cannot follow the file's ids into them.
// qmllint disable unqualified

// One feed item as a full page, by its kind: a listing, a shop, a person, a
// category or a promotion as its card, an "ad" as the banner slot, any other
// kind as the loading page (without the swipe hint).
Item {
    id: page
    objectName: "feedCardPage"

    property feed feed
    property bool autoPlay: false
    property bool hint: false
    readonly property bool carded: page.feed.type === "sell" || page.feed.type === "shop" || page.feed.type === "user"
        || page.feed.type === "category" || page.feed.type === "promotion"

    Loader {
        anchors.fill: parent
        sourceComponent: page.feed.type === "sell" ? sellCard
            : page.feed.type === "shop" ? shopCard
            : page.feed.type === "user" ? userCard
            : page.feed.type === "category" ? categoryCard
            : page.feed.type === "promotion" ? promotionCard
            : page.feed.type === "ad" ? adCard : waiting
    }
    Component {
        id: sellCard
        BuildSell {
            sell: FeedController.sellOf(page.feed)
            autoPlay: page.autoPlay
        }
    }
    Component {
        id: shopCard
        BuildShop { shop: FeedController.shopOf(page.feed) }
    }
    Component {
        id: userCard
        BuildUser { user: FeedController.userOf(page.feed) }
    }
    Component {
        id: categoryCard
        BuildCategory { category: FeedController.categoryOf(page.feed) }
    }
    Component {
        id: promotionCard
        BuildPromotion { promotion: FeedController.promotionOf(page.feed) }
    }
    Component {
        id: adCard
        BannerWidget { page: "home" }
    }
    Component {
        id: waiting
        LoadingPage {}
    }

    SwipeHint {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        visible: page.hint && page.carded && !FeedController.feedsSwiped
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Sells
import Quorvel.Widgets

// One feed item as a full page, by its kind: a listing, a shop, a person, a
// category or a promotion as its card, an "ad" as the banner slot, the
// pager's own pages ahead of the feed ("landing": the landing page,
// "interests": the categories to follow), any other kind as the loading
// page. The page is the loader of its card: each item is a node the
// renderer walks whenever the pager moves the page in or out of view.
BoundLoader {
    id: page
    objectName: "feedCardPage"

    property feed feed
    property bool autoPlay: false
    // Read once per feed: each read of a field copies the whole feed.
    readonly property string kind: page.feed.type
    readonly property bool carded: page.kind === "sell" || page.kind === "shop" || page.kind === "user"
        || page.kind === "category" || page.kind === "promotion" || page.kind === "interests"

    // The landing page's content was scrolled to its end.
    signal landingFinished()

    sourceComponent: page.kind === "sell" ? sellCard
        : page.kind === "shop" ? shopCard
        : page.kind === "user" ? userCard
        : page.kind === "category" ? categoryCard
        : page.kind === "promotion" ? promotionCard
        : page.kind === "ad" ? adCard
        : page.kind === "landing" ? landing
        : page.kind === "interests" ? interests : waiting
    Component {
        id: sellCard
        BuildSell {
            id: bodyRoot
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
        id: landing
        Landing {
            onFinished: page.landingFinished()
        }
    }
    Component {
        id: interests
        BuildCategories {}
    }
    Component {
        id: waiting
        LoadingPage {}
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The results of a feed search: a new search of the feed controller from
// its first page (by photo when one is given), paged on at the end, shown
// by the display style on phones and as a wider grid on larger windows;
// a stored search that found nothing says so.
Item {
    id: results
    objectName: "searchFeeds"

    property string query: ""
    property real categoryId: 0
    property photo photo
    property bool hasPhoto: false

    readonly property string windowClass: Window.width < 600 ? "phone" : Window.width < 1024 ? "tablet" : "desktop"
    readonly property bool pages: results.windowClass === "phone" && FeedController.swipeView
    readonly property bool nothingFound: !FeedController.isLoading && FeedController.feeds.count === 0
        && DisplayRules.idOf(FeedController.search) !== 0

    function getTitle(): string {
        return FeedController.category(results.categoryId).name
    }
    function nextPage() {
        if (!FeedController.isLoading)
            FeedController.nextResults(results.query)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: FeedController.startSearch(results.query, results.categoryId,
            results.hasPhoto ? results.photo : FeedController.noPhoto())
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: results.pages ? swipePages
            : results.windowClass === "phone" && FeedController.viewStyle === "list" ? list
            : results.windowClass === "phone" && FeedController.viewStyle === "list-tile" ? tiles
            : results.windowClass === "tablet" && FeedController.viewStyle === "list" ? list
            : grid
    }

    Component {
        id: grid
        FeedsGrid {
            objectName: "feedResultsGrid"
            model: FeedController.feeds
            columns: results.windowClass === "phone" ? 2 : results.windowClass === "tablet" ? 3 : 4
            imageHeight: results.windowClass === "tablet" ? 350 : 100
            onChanged: updated => {
                if (results.windowClass !== "phone")
                    CollectionController.addCollection(updated)
            }
            onMovementEnded: {
                if (atYEnd && FeedController.feeds.count > 0)
                    results.nextPage()
            }
        }
    }
    Component {
        id: list
        FeedsList {
            model: FeedController.feeds
            onChanged: updated => {
                if (results.windowClass !== "phone")
                    CollectionController.addCollection(updated)
            }
            onMovementEnded: {
                if (atYEnd && FeedController.feeds.count > 0)
                    results.nextPage()
            }
        }
    }
    Component {
        id: tiles
        FeedsListTiles {
            model: FeedController.feeds
            onMovementEnded: {
                if (atYEnd && FeedController.feeds.count > 0)
                    results.nextPage()
            }
        }
    }
    Component {
        id: swipePages
        FeedPager {
            id: pager
            objectName: "feedResultsPages"
            clip: true
            model: FeedController.feeds
            leading: 1
            footer: pagerFoot.view
            ViewPart {
                id: pagerFoot
                part: LoadingPage {
                    width: pager.width
                    height: FeedController.isLoading ? pager.height : 0
                    visible: FeedController.isLoading
                }
            }
            onMovementEnded: {
                if (atYEnd && FeedController.feeds.count > 0)
                    results.nextPage()
            }
        }
    }

    // A stored search that came back empty: said so, with the wish prompt
    // (the full-page results read "No results found").
    NoResultsBlock {
        objectName: "feedsNotFound"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: results.nothingFound
        title: results.pages ? qsTr("No results found") : qsTr("No products found")
        MakeAWishWidget {
            width: results.width - 40
            search: FeedController.search
            onReload: FeedController.retrySearch(results.query)
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        width: 50
        height: 50
        visible: FeedController.isLoading
    }
}

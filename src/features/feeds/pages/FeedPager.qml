pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Records

// The vertical pager of the feed's cards, one feed item a page, snapped a
// page at a time. The view keeps the cards that leave it in its pool, one
// pool per kind of card, and hands the next page of a kind the card the
// last one of that kind left: a swipe gives a card a new record instead of
// making one. Each card puts back what a person changed on it (an unfolded
// text, a scrolled strip) when its record changes. The page that uses it
// gives its rows (the feed, or the feed among pages of its own: see
// `PagerRows`) and handlers.
ListView {
    id: pager

    // The pages ahead of the first row, not rows of the view: a card's media
    // plays while the feed's page index is its own.
    property int leading: 0
    // The swipe-up hint over the cards.
    property bool hint: false

    // The landing page, a page of the pager's rows, was scrolled to its end.
    signal landingFinished()

    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    reuseItems: true

    component Card: FeedCardPage {
        required property feed record
        required property int index
        width: pager.width
        height: pager.height
        feed: record
        autoPlay: FeedController.tabIndex === index + pager.leading
        onLandingFinished: pager.landingFinished()
    }

    delegate: DelegateChooser {
        role: "type"
        DelegateChoice { roleValue: "sell"; Card {} }
        DelegateChoice { roleValue: "shop"; Card {} }
        DelegateChoice { roleValue: "user"; Card {} }
        DelegateChoice { roleValue: "category"; Card {} }
        DelegateChoice { roleValue: "promotion"; Card {} }
        DelegateChoice { roleValue: "ad"; Card {} }
        // Any other kind is the loading page.
        DelegateChoice { Card {} }
    }

    // Over the shown card, one for the view: on each card it was two more
    // items the renderer walks at every step, and a clock of its own.
    // (Declared in the view, an item goes into its content unless given
    // another parent.)
    SwipeHint {
        parent: pager
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        visible: pager.hint && pager.currentItem !== null && (pager.currentItem as FeedCardPage).carded
            && !FeedController.feedsSwiped
    }
}

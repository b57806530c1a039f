pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// The timeline's vertical pager, one full page each: the first page (the
// timeline home or the landing), then one page per wish of the timeline
// and, for a signed-in user, the loading page. Its position is the wish
// controller's, so it survives a rebuild and a switch of layout; a page
// change, the end of the list and a pull past the top go to the controller.
ListView {
    id: pager
    objectName: "wishPager"

    // The first page.
    property Component firstPage: null
    // The banner slot name of an "ad" wish.
    property string adSlot: ""
    readonly property int pageIndex: height > 0 ? Math.round((contentY - originY) / height) : 0
    // The page a swipe started from. The home screen's bar floats over the
    // foot of the pages, where each wish keeps its own buttons: it makes way
    // as the person swipes on through the timeline and comes back as they
    // swipe back.
    property int movedFrom: 0

    // Moves to `index`, animated over 100 ms.
    function showPage(index: int) {
        moving.to = originY + index * height
        moving.restart()
    }

    clip: true
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    boundsBehavior: Flickable.DragOverBounds
    // The first page ahead of the wishes and, signed in, the loading page
    // after them: pages of the view's own, so that each is a page the view
    // snaps to.
    model: PagerRows {
        records: WishController.wishes
        recordsShown: Shell.signedIn
        lead: ["first"]
        tail: Shell.signedIn ? ["loading"] : []
    }

    NumberAnimation {
        id: moving
        target: pager
        property: "contentY"
        duration: 100
        easing.type: Easing.InOutQuad
    }

    onMovementStarted: movedFrom = pager.pageIndex
    onMovementEnded: {
        if (pager.pageIndex !== WishController.tabIndex)
            WishController.changeTabIndex(pager.pageIndex)
        if (pager.pageIndex !== pager.movedFrom)
            NavController.updateVisibility(pager.pageIndex > pager.movedFrom ? NavController.TowardsEnd
                                                                             : NavController.TowardsStart)
    }
    onAtYEndChanged: {
        if (atYEnd && Shell.signedIn && !WishController.loadingWishes && WishController.wishes.count > 0)
            WishController.loadWishes()
    }
    onDragEnded: {
        if (contentY - originY < -80)
            WishController.refreshWishes()
    }

    delegate: DelegateChooser {
        role: "type"
        DelegateChoice {
            roleValue: "first"
            BoundLoader {
                width: pager.width
                height: pager.height
                sourceComponent: pager.firstPage
            }
        }
        DelegateChoice {
            roleValue: "loading"
            LoadingPage {
                width: pager.width
                height: pager.height
            }
        }
        DelegateChoice {
            WishFullPage {
                width: pager.width
                height: pager.height
                autoPlay: WishController.tabIndex === index
                adSlot: pager.adSlot
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Lensora
import Quorvel.Screens
import Quorvel.Widgets

// The buyer's feed on narrow windows: a black vertical pager, one feed item
// a page, after the landing page (and the interests page while the user
// follows nobody), with the loading page last; reaching it asks for the next
// page. A pull past the top starts the feed again and keeps it.
Page {
    id: page
    objectName: "feedMobile"

    property var params: ({})
    readonly property bool interests: FeedController.followsNobody(AuthController.user)
    // The pages ahead of the first feed item, rows of the pager.
    readonly property int leading: rows.lead.length

    function openSearch(query: string) {
        FeedController.selectedCategories = []
        Shell.to(query === "" ? "/feeds/search" : "/feeds/search?term=" + encodeURIComponent(query))
    }

    background: Rectangle {
        color: "black"
    }

    // A tapped word of a description: the feed search on it, emptied first,
    // once the page is made.
    Timer {
        readonly property string word: String(page.params["search"] || "")
        interval: 0
        running: word !== ""
        onTriggered: {
            FeedController.clearFeeds()
            page.openSearch(word)
        }
    }

    FeedPager {
        id: pager
        objectName: "feedPager"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        // The landing page and the interests page ahead of the feed, the
        // loading page after it: pages of the view's own, so that each is
        // a page the view snaps to.
        model: PagerRows {
            id: rows
            records: FeedController.feeds
            lead: page.interests ? ["landing", "interests"] : ["landing"]
            tail: ["loading"]
        }
        hint: true
        readonly property int pageIndex: height > 0 ? Math.round((contentY - originY) / height) : 0
        // The page a swipe started from. The home screen's bar floats over
        // the foot of the pages, where the cards keep their own bars: it
        // makes way as the person swipes on through the feed and comes back
        // as they swipe back.
        property int movedFrom: 0

        function showPage(index: int, ms: int) {
            moving.duration = ms
            moving.to = originY + index * height
            moving.restart()
        }
        NumberAnimation {
            id: moving
            target: pager
            property: "contentY"
            easing.type: Easing.InOutQuad
        }

        onMovementStarted: movedFrom = pageIndex
        onMovementEnded: {
            if (pageIndex !== FeedController.tabIndex)
                FeedController.changeTabIndex(pageIndex)
            if (pageIndex !== movedFrom)
                NavController.updateVisibility(pageIndex > movedFrom ? NavController.TowardsEnd : NavController.TowardsStart)
        }
        onAtYEndChanged: {
            if (atYEnd && contentHeight > height)
                FeedController.loadMore(true)
        }
        onDragEnded: {
            if (contentY - originY < -80)
                FeedController.loadData(true)
        }

        onLandingFinished: pager.showPage(1, 300)
    }

    Rectangle {
        objectName: "feedTools"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 8
        width: tools.implicitWidth + 16
        height: tools.implicitHeight + 4
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.2)
        Row {
            id: tools
            anchors.centerIn: parent
            spacing: 16
            leftPadding: 4
            rightPadding: 4
            ToolButton {
                objectName: "feedSearch"
                Accessible.name: qsTr("Search")
                contentItem: Icon {
                    name: "search"
                    size: 30
                    color: "white"
                }
                onClicked: page.openSearch("")
            }
            LensoraWidget {
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                size: 30
            }
            ToolButton {
                objectName: "feedGift"
                Accessible.name: qsTr("Gift")
                contentItem: Icon {
                    name: "gift"
                    size: 30
                    color: "white"
                }
                onClicked: Shell.to("/gift_finder")
            }
            CartButtonWidget {
                color: "white"
            }
        }
    }
}

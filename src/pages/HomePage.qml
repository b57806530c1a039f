pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// The wishes home: the title, the tools to wish products and start
// collections, and the feed of wishes of the user's friends and family,
// loaded page by page by the wish controller.
Page {
    id: page
    objectName: "homePage"

    property var params: ({})
    readonly property bool phone: Window.width < 600

    // The feed's loading flag, the wish controller's.
    readonly property bool loading: WishController.loadingWishes

    // The first load, once the first frame is drawn, for a signed-in user:
    // the friends from the address book (then the feed again while it is
    // still empty), the feed and the user's own wishes.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (!Shell.signedIn)
                return
            ContactController.fetchContacts()
            WishController.loadWishes()
            WishController.loadMyWishes()
        }
    }
    Connections {
        target: ContactController
        function onContactsChanged() {
            if (Shell.signedIn && WishController.wishes.count === 0)
                WishController.loadWishes()
        }
    }

    WishesList {
        id: feed
        objectName: "homeFeed"
        anchors.fill: parent
        boundsBehavior: Flickable.DragOverBounds
        wishList: WishController.wishes
        source: "home"
        spacing: 8
        onChanged: updated => CollectionController.addCollection(updated)
        // The header grows once its wish lists load, which moves the list's
        // origin up; a list that showed its top keeps showing it rather than
        // opening scrolled past the header.
        property real shownTop: 0
        onOriginYChanged: {
            if (!moving && Math.abs(contentY - shownTop) < 0.5)
                contentY = originY
            shownTop = originY
        }
        // The end of the feed: its next page.
        onAtYEndChanged: {
            if (atYEnd && !page.loading && count > 0)
                WishController.loadWishes()
        }
        // Pulled down past its top: the feed from its first page.
        onDragEnded: {
            if (contentY - originY < -80)
                WishController.refreshWishes()
        }

        header: feedHead.view
        ViewPart {
            id: feedHead
            part: Column {
                width: feed.width
                spacing: 8
                // Room for the app bar, which lies over the list: drawn inside
                // it, the bar's height followed the list's position, which
                // followed the bar's height again, and the window never settled.
                Item {
                    width: parent.width
                    height: 150
                }
                // Entries to wish a product or start a wish list.
                ToolsWidget {
                    width: parent.width
                }
                // The user's wish lists, and a new one in one step.
                SuggestedCollectionsWidget {
                    width: parent.width
                    height: implicitHeight
                    visible: Shell.signedIn
                }
            }
        }

        footer: feedFoot.view
        ViewPart {
            id: feedFoot
            part: Item {
                width: feed.width
                height: page.loading ? 200 : 0
                visible: page.loading
                LoadingWidget {
                    anchors.centerIn: parent
                }
            }
        }
    }

    // The collapsing app bar over the list: 150 px, down to a 56 px toolbar
    // under which the list goes on.
    Rectangle {
        id: bar
        objectName: "homeBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(56, 150 - Math.max(0, feed.contentY - feed.originY))
        color: page.Material.backgroundColor
        // Open, the title sits under the actions and takes the whole width;
        // collapsed, it keeps clear of them.
        PageTitle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: parent.height < 100 ? actions.width + 16 : 0
            anchors.bottom: parent.bottom
            title: qsTr("Discover your friends and family wishlists")
            subtitle: "QuorVel"
            indent: 12
            t: (150 - parent.height) / (150 - 56)
        }
        // The basket, for buyers signed in or not.
        CartButtonWidget {
            objectName: "homeCart"
            anchors.right: actions.visible ? actions.left : parent.right
            anchors.top: parent.top
            anchors.margins: 8
            color: Themes.primary
        }
        Row {
            id: actions
            objectName: "homeActions"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            spacing: 4
            Button {
                objectName: "yourWishesButton"
                visible: Shell.signedIn && page.phone
                font.bold: true
                font.pixelSize: 14
                text: qsTr("Your wishes")
                onClicked: Shell.to("/wishes")
                background: Rectangle {
                    radius: height / 2
                    color: Shell.darkMode ? Qt.rgba(0, 0, 0, 0.4) : Themes.lightBlue
                }
            }
            // New products, from pictures or an empty form.
            NewProductFromImageWidget {
                anchors.verticalCenter: parent.verticalCenter
                color: Themes.primary
            }
            NewProductWidget {
                color: Themes.primary
            }
            // The home search over wishes.
            ToolButton {
                objectName: "searchButton"
                Accessible.name: qsTr("Search")
                onClicked: Shell.to("/search/wishes")
                contentItem: Icon {
                    name: "search"
                    color: Themes.primary
                }
            }
        }
    }
}

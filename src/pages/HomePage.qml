import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material

// The wishes home: the title, the tools to wish products and start
// collections, and the feed of wishes of the user's friends and family,
// loaded page by page by the wish controller.
Page {
    id: page
    objectName: "homePage"

    property var params: ({})
    readonly property bool hasWishes: typeof WishController !== "undefined"
    readonly property bool loading: hasWishes && WishController.homeLoading === true
    readonly property bool phone: Window.width < 600

    // The feed's entries; empty until the wish controller exists.
    readonly property var wishes: hasWishes ? WishController.homeWishes : []

    Component.onCompleted: {
        if (Shell.signedIn && hasWishes)
            firstLoad.start()
    }
    // Once the page is up; a timer of the page goes with it (see SplashScreen).
    Timer {
        id: firstLoad
        interval: 0
        onTriggered: {
            if (typeof ContactController !== "undefined" && ContactController.fetchContacts)
                ContactController.fetchContacts()
            WishController.getWishesFromServer()
            WishController.getMyWishesFromServer()
        }
    }

    ListView {
        id: feed
        objectName: "homeFeed"
        anchors.fill: parent
        boundsBehavior: Flickable.DragOverBounds
        model: page.wishes
        spacing: 8

        // Pull to refresh: released far enough above the top.
        property bool pulled: false
        onContentYChanged: {
            if (contentY < originY - 80 && dragging)
                pulled = true
            if (!page.loading && atYEnd && contentHeight > height && page.hasWishes)
                WishController.getWishesFromServer()
        }
        onDraggingChanged: {
            if (!dragging && pulled) {
                pulled = false
                if (page.hasWishes)
                    WishController.refreshWishes()
            }
        }

        header: Column {
            width: feed.width
            spacing: 8
            // The collapsing app bar: 150 px, down to a 56 px toolbar.
            Item {
                width: parent.width
                height: Math.max(56, 150 - Math.max(0, feed.contentY - feed.originY))
                PageTitle {
                    anchors.left: parent.left
                    anchors.right: actions.left
                    anchors.bottom: parent.bottom
                    anchors.margins: 16
                    title: qsTr("Discover your friends and family wishlists")
                    subtitle: "QuorVel"
                    fontSize: 12
                }
                Row {
                    id: actions
                    objectName: "homeActions"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    spacing: 4
                    visible: Shell.signedIn
                    Button {
                        objectName: "yourWishesButton"
                        visible: page.phone
                        font.bold: true
                        font.pixelSize: 14
                        text: qsTr("Your wishes")
                        onClicked: Shell.to("/wishes")
                        background: Rectangle {
                            radius: height / 2
                            color: Shell.darkMode ? Qt.rgba(0, 0, 0, 0.4) : Themes.lightBlue
                        }
                    }
                    ToolButton {
                        objectName: "searchButton"
                        contentItem: Icon {
                            name: "search"
                            color: Themes.primary
                        }
                    }
                }
            }
        }

        delegate: ItemDelegate {
            required property var modelData
            width: feed.width
            text: modelData && modelData.description !== undefined ? modelData.description : ""
        }

        footer: Item {
            width: feed.width
            height: page.loading ? 200 : 0
            visible: page.loading
            LoadingWidget {
                anchors.centerIn: parent
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Widgets

// The timeline on wide screens: the timeline home first, then the wishes of
// the user's friends and family, one a page.
Page {
    id: page
    objectName: "timelinePage"

    property var params: ({})
    readonly property bool phone: Window.width < 600
    readonly property bool onWish: pager.pageIndex > 0

    Timer {
        interval: 0
        running: true
        onTriggered: timelineStart.run(pager)
    }
    TimelineStart {
        id: timelineStart
    }

    header: ToolBar {
        Material.background: "transparent"
        Material.elevation: 0
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ToolButton {
                objectName: "timelineSearch"
                Accessible.name: qsTr("Search")
                contentItem: Icon {
                    name: "search"
                    color: page.onWish ? "white" : Themes.primary
                }
                onClicked: Shell.to("/search/wishes")
            }
            Button {
                objectName: "timelineYourWishes"
                visible: Shell.signedIn && page.phone
                height: 30
                text: qsTr("Your wishes")
                onClicked: Shell.to("/wishes")
            }
            CartButtonWidget {
                objectName: "timelineCart"
                color: page.onWish ? "white" : Themes.primary
            }
        }
    }

    WishPager {
        id: pager
        anchors.fill: parent
        adSlot: ""
        firstPage: Component {
            Flickable {
                contentHeight: homeColumn.implicitHeight
                clip: true
                Column {
                    id: homeColumn
                    x: 16
                    width: parent.width - 32
                    spacing: 16
                    TimelineHomePage {
                        width: parent.width
                    }
                    TimelineSlides {
                        width: parent.width
                        visible: Shell.signedIn && WishController.myWishes.count > 0
                    }
                    LoadingWidget {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: WishController.loadingWishes
                    }
                    NoFriendsBlock {
                        width: parent.width
                    }
                }
                SwipeHint {
                    anchors.centerIn: parent
                    visible: Shell.signedIn && !WishController.wishSwiped
                }
            }
        }
    }
}

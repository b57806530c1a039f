pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.User
import Quorvel.Widgets

// Another person's page, "/profile/:userId": their card and their wishes,
// page by page. A person looked up before shows at once; a pull asks the
// server again. A person who cannot be shown gets the error screen with the
// reason.
Page {
    id: page
    objectName: "userPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()

    UserPageState {
        id: person
        objectName: "userPageState"
        userId: String(page.routeParams["userId"] || "")
        Component.onCompleted: person.load()
    }

    function leave() {
        if (Router.depth <= 1)
            Shell.offAll("/")
        else
            Shell.back()
    }

    BusyIndicator {
        objectName: "userPageLoading"
        anchors.centerIn: parent
        running: person.status === "loading" || UserController.loading
        visible: running
    }

    BoundLoader {
        anchors.fill: parent
        active: person.status === "failed"
        sourceComponent: ErrorScreen {
            objectName: "userNotFound"
            title: person.title
            message: person.message
        }
    }

    WishesList {
        id: list
        objectName: "userPageList"
        anchors.fill: parent
        visible: person.status === "loaded"
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        wishList: person.wishes
        source: "home"
        onChanged: updated => CollectionController.addCollection(updated)
        onDragEnded: if (contentY < -80) person.refresh()
        onMovementEnded: if (atYEnd && !WishController.loadingUserWishes) person.moreWishes()
        header: listHead.view
        ViewPart {
            id: listHead
            part: Column {
                width: list.width
                ToolBar {
                    width: parent.width
                    height: 56
                    Material.background: page.Material.backgroundColor
                    Material.foreground: page.Material.foreground
                    Material.elevation: 0
                    RowLayout {
                        anchors.fill: parent
                        ToolButton {
                            objectName: "userPageBack"
                            Accessible.name: qsTr("Back")
                            contentItem: Icon { name: "back"; color: page.Material.foreground }
                            onClicked: page.leave()
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Profile")
                            font.pixelSize: 20
                            font.bold: true
                        }
                        ToolButton {
                            objectName: "userPageWishlists"
                            Accessible.name: qsTr("Wishlists")
                            contentItem: Icon { name: "category"; color: page.Material.foreground }
                            onClicked: collections.open()
                        }
                    }
                }
                UserDetailsPage {
                    width: parent.width
                    user: person.user
                }
            }
        }
        footer: listFoot.view
        ViewPart {
            id: listFoot
            part: Item {
                width: list.width
                height: 200
                BusyIndicator {
                    anchors.centerIn: parent
                    running: WishController.loadingUserWishes
                    visible: running
                }
            }
        }
    }

    // The person's wishes as a grid with its search box.
    Popup {
        id: collections
        objectName: "userCollectionsPopup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width, 720) : 400
        height: parent ? parent.height * 0.9 : 600
        modal: true
        padding: 0
        BoundLoader {
            anchors.fill: parent
            active: collections.visible
            sourceComponent: UserCollections {
                user: person.user
                // On the popup's own box, not over a dimmed window.
                ink: collections.Material.foreground
            }
        }
    }
}

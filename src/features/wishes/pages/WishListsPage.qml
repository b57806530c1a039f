pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The signed-in user's own wishes (or those made for one shop), paged on as
// the list reaches its end, under the wish-list tools, with the ways to
// start a wish list and to list the user's products.
Page {
    id: page
    objectName: "wishListsPage"

    property var params: ({})
    // A shop's catalogue shows the wishes made for it.
    property shop shop
    readonly property bool hasShop: DisplayRules.idOf(page.shop) > 0
    readonly property var shopValue: page.hasShop ? page.shop : undefined
    readonly property string shopQuery: page.hasShop ? "shopId=" + DisplayRules.idOf(page.shop) : ""

    function openSignedIn(route: string) {
        Shell.to(Shell.signedIn ? route + "?" + page.shopQuery : "/onboarding")
    }

    // The first page once the first frame is drawn.
    Timer {
        interval: 0
        running: true
        onTriggered: WishController.loadMyWishes(page.shopValue)
    }

    WishesList {
        id: list
        objectName: "myWishesList"
        anchors.fill: parent
        boundsBehavior: Flickable.DragOverBounds
        wishList: WishController.myWishes
        source: "wishlistpage"
        onChanged: updated => CollectionController.addCollection(updated)
        onAtYEndChanged: {
            if (atYEnd && count > 0 && Shell.signedIn && !WishController.loadingMyWishes)
                WishController.loadMyWishes(page.shopValue)
        }
        onDragEnded: {
            if (contentY - originY < -80 && Shell.signedIn)
                WishController.refreshMyWishes(page.shopValue)
        }

        header: listHead.view
        ViewPart {
            id: listHead
            part: Column {
                width: list.width
                Item {
                    width: list.width
                    height: 150
                    // The title sits under the actions, the whole width.
                    PageTitle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        title: page.hasShop ? page.shop.title : qsTr("Your wishes")
                        indent: 12
                        t: (150 - parent.height) / (150 - 56)
                    }
                    Row {
                        id: actions
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 8
                        spacing: 4
                        // New products of the page's shop, from pictures or an
                        // empty form.
                        NewProductFromImageWidget {
                            anchors.verticalCenter: parent.verticalCenter
                            shop: page.hasShop ? page.shop : null
                            color: Themes.primary
                        }
                        NewProductWidget {
                            shop: page.hasShop ? page.shop : null
                            color: Themes.primary
                        }
                        ToolButton {
                            objectName: "wishListsSearch"
                            Accessible.name: qsTr("Search")
                            contentItem: Icon {
                                name: "search"
                                color: Themes.primary
                            }
                            onClicked: Shell.to("/search/wishes?my=1" + (page.hasShop ? "&" + page.shopQuery : ""))
                        }
                        ToolButton {
                            objectName: "wishListsNewCollection"
                            Accessible.name: qsTr("New collection")
                            contentItem: Icon {
                                name: "category"
                                color: Themes.primary
                            }
                            onClicked: page.openSignedIn("/collection")
                        }
                        ToolButton {
                            objectName: "wishListsProducts"
                            Accessible.name: qsTr("My products")
                            contentItem: Icon {
                                name: "list"
                                color: Themes.primary
                            }
                            onClicked: page.openSignedIn("/myproducts")
                        }
                    }
                }
                ToolsWidget {
                    width: list.width
                    shop: page.hasShop ? page.shop : null
                }
            }
        }

        footer: listFoot.view
        ViewPart {
            id: listFoot
            part: Item {
                width: list.width
                height: 50
                LoadingWidget {
                    anchors.centerIn: parent
                    visible: WishController.loadingMyWishes
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's details ("/shop/details/<id>") under a bar with "Share".
// The shop is asked for once for its id; until it arrives no other shop
// shows, and a refusal or an unknown shop shows the error screen with
// "Reload". Those who may edit the shop save it from the bar at the bottom.
Page {
    id: page
    objectName: "shopPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    ShopBoard {
        id: ids
    }
    readonly property int routeShopId: load.routeId(String(page.routeParams["shopId"] ?? ""))
    readonly property shop current: ShopController.currentShop

    ShopPageLoad {
        id: load
        // "0": a shop not saved yet, which those signed in fill and save.
        takesNewShop: true
        shopId: page.routeShopId
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: load.state === "error" ? failed
                                                : load.state === "ready" && ids.idOf(page.current) === page.routeShopId
                                                  ? body : waiting
    }

    Component {
        id: waiting
        Item {
            objectName: "shopDetailsLoading"
            BusyIndicator {
                anchors.centerIn: parent
                running: true
            }
        }
    }

    Component {
        id: failed
        ErrorScreen {
            title: qsTr("Shop not found")
            message: qsTr("The shop you are trying to see could not load. Please try again.")
            canReload: true
            onReload: load.reload()
        }
    }

    Component {
        id: body
        Page {
            objectName: "shopDetailsBody"
            header: ToolBar {
                height: 56
                RowLayout {
                    anchors.fill: parent
                    BackButton {
                        objectName: "shopDetailsBack"
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Shop")
                        font.pixelSize: 20
                        font.bold: true
                    }
                    ShopShareButton {
                        shop: page.current
                    }
                }
            }
            Flickable {
                id: list
                anchors.fill: parent
                contentHeight: column.implicitHeight + 32
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true
                onDragEnded: {
                    if (list.contentY < -80)
                        load.refresh()
                }
                ShopDetails {
                    id: column
                    x: 16
                    y: 16
                    width: list.width - 32
                }
            }
            BusyIndicator {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                running: ShopController.shopLoading
                visible: ShopController.shopLoading
            }
            footer: SaveShopWidget {
                visible: page.current.canEdit()
            }
        }
    }
}

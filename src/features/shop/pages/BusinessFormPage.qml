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

// One shop's page ("/shops/<id>"): the shop loaded once for its id, then
// its business page under a bar with the back arrow. Until the shop
// arrives no other shop shows; a refusal or an unknown shop shows the error
// screen with "Reload". Those who may edit the shop save it from the bar
// at the bottom.
Page {
    id: page
    objectName: "businessFormPage"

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
            objectName: "shopPageLoading"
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
            objectName: "shopPageBody"
            header: ToolBar {
                height: 56
                RowLayout {
                    anchors.fill: parent
                    ToolButton {
                        objectName: "shopPageBack"
                        text: "←"
                        Accessible.name: qsTr("Back")
                        font.pixelSize: 20
                        onClicked: Router.back()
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
                contentHeight: details.implicitHeight
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true
                onDragEnded: {
                    if (list.contentY < -80)
                        load.refresh()
                }
                BusinessDetailsPage {
                    id: details
                    width: list.width
                    // A tab's page fills the list under the tab bar.
                    pageHeight: Math.max(320, list.height - 48)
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

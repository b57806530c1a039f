import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// The page's states are made by loaders, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids.
// qmllint disable unqualified

// A shop's details ("/shop/details/<id>"): its picture, name, @username,
// address, categories, description and actions under a bar with "Share".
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
    readonly property int routeShopId: parseInt(String(page.routeParams["shopId"] || "0")) || 0
    readonly property shop current: ShopController.currentShop

    ShopPageLoad {
        id: load
        shopId: page.routeShopId
    }

    Loader {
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
                    ToolButton {
                        objectName: "shopDetailsBack"
                        text: "←"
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
                contentHeight: column.implicitHeight + 32
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true
                onDragEnded: {
                    if (list.contentY < -80)
                        load.refresh()
                }
                ColumnLayout {
                    id: column
                    x: 16
                    y: 16
                    width: list.width - 32
                    spacing: 10
                    ImageWidget {
                        objectName: "shopDetailsPicture"
                        visible: page.current.image.length > 0
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(column.width, 480)
                        Layout.preferredHeight: Layout.preferredWidth * 9 / 16
                        url: page.current.image
                        fit: Image.PreserveAspectCrop
                        zoomable: true
                    }
                    Label {
                        objectName: "shopDetailsTitle"
                        Layout.fillWidth: true
                        text: page.current.title || " "
                        textFormat: Text.PlainText
                        font.pixelSize: 22
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "shopDetailsUsername"
                        visible: page.current.slug.length > 0
                        text: "@" + page.current.slug
                        textFormat: Text.PlainText
                        color: "#1e88e5"
                    }
                    Label {
                        objectName: "shopDetailsAddress"
                        visible: page.current.address.length > 0
                        Layout.fillWidth: true
                        text: page.current.address || " "
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        opacity: 0.8
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        Repeater {
                            model: ids.categoriesOf(page.current)
                            Label {
                                required property var modelData
                                text: modelData.name || " "
                                textFormat: Text.PlainText
                                padding: 6
                                background: Rectangle {
                                    radius: 12
                                    color: "#e3f2fd"
                                }
                            }
                        }
                    }
                    Label {
                        objectName: "shopDetailsDescription"
                        visible: page.current.description.length > 0
                        Layout.fillWidth: true
                        text: page.current.description || " "
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                    ShopToolBar {
                        Layout.fillWidth: true
                        shop: page.current
                        showImage: false
                    }
                }
            }
            BusyIndicator {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                running: ShopController.shopLoading
                visible: ShopController.shopLoading
            }
            footer: ShopSaveBar {
                visible: page.current.canEdit()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops as Shops
import Quorvel.Tiles
import Quorvel.Widgets

// The content is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids.
// qmllint disable unqualified

// The business drawer: the current shop's name and @username over the
// business side menu.
Drawer {
    id: drawer
    objectName: "shopDrawer"

    readonly property shop current: ShopController.currentShop

    width: Math.min(320, (drawer.parent ? drawer.parent.width : 320) * 0.85)
    height: drawer.parent ? drawer.parent.height : 600

    // The drawer's content is made the first time it starts to open, by the
    // button or by a swipe from the edge, and kept from then on.
    onAboutToShow: content.active = true

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            Item {
                Shops.ShopBoard {
                    id: ids
                }
                Shops.UserNameDialog {
                    id: userName
                }

                Flickable {
                    anchors.fill: parent
                    contentHeight: column.implicitHeight
                    clip: true

                    ColumnLayout {
                        id: column
                        width: parent.width
                        spacing: 0

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.margins: 16
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 20
                                }
                                Button {
                                    objectName: "drawerEdit"
                                    // Written as it stands, in every language.
                                    text: "Edit"
                                    flat: true
                                    onClicked: {
                                        const id = ids.idOf(drawer.current)
                                        drawer.close()
                                        Router.to("/shop/details/" + id + "?&shop_id=" + id)
                                    }
                                }
                            }
                            Label {
                                objectName: "drawerShopTitle"
                                Layout.fillWidth: true
                                text: drawer.current.title || " "
                                font.pixelSize: 20
                                font.bold: true
                                elide: Text.ElideRight
                            }
                            AbstractButton {
                                objectName: "drawerUsernameButton"
                                contentItem: Label {
                                    objectName: "drawerUsername"
                                    text: drawer.current.slug.length > 0 ? "@" + drawer.current.slug : qsTr("Create @username")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                }
                                onClicked: userName.ask()
                            }
                        }
                        Shops.Menu {
                            Layout.fillWidth: true
                            onDone: drawer.close()
                        }
                        Item {
                            Layout.preferredHeight: 150
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Shops as Shops
import Quorvel.Widgets

// The business drawer's content: the current shop's name and @username,
// the username dialog and the business side menu, made the first time the
// drawer opens.
Item {
    id: content

    required property Shops.ShopDrawer drawer
    readonly property shop current: content.drawer.current

    Shops.ShopBoard {
        id: ids
    }
    Shops.UserNameDialog {
        id: userName
    }

    Flickable {
        objectName: "shopDrawerScroller"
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
                    // Every account of the person; a shop's makes that
                    // shop current and closes the drawer.
                    SwitchAccount {
                        objectName: "drawerSwitchAccount"
                        Layout.rightMargin: 16
                        size: 90
                        onShopChanged: content.drawer.shopSwitched()
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 20
                    }
                    Button {
                        objectName: "drawerEdit"
                        // Written as it stands, in every language.
                        text: "Edit"
                        visible: ids.canEditShop
                        flat: true
                        onClicked: {
                            const id = ids.idOf(content.current)
                            content.drawer.close()
                            Router.to("/shop/details/" + id + "?&shop_id=" + id)
                        }
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "drawerShopTitle"
                    Layout.fillWidth: true
                    text: content.current.title || " "
                    font.pixelSize: 20
                    font.bold: true
                    elide: Text.ElideRight
                }
                AbstractButton {
                    objectName: "drawerUsernameButton"
                    // Read, not drawn: the content item draws it.
                    text: content.current.slug.length > 0 ? "@" + content.current.slug : qsTr("Create @username")
                    contentItem: Label {
                        objectName: "drawerUsername"
                        text: content.current.slug.length > 0 ? "@" + content.current.slug : qsTr("Create @username")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                    }
                    onClicked: userName.ask()
                }
            }
            Shops.Menu {
                Layout.fillWidth: true
                onDone: content.drawer.close()
            }
            Item {
                Layout.preferredHeight: 150
            }
        }
    }
}

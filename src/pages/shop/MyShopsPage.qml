import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// Rows are made by a view, which on this Qt cannot make components bound to
// the file; unbound, the linter cannot follow the file's ids.
// qmllint disable unqualified

// The signed-in user's shops. Choosing one makes it the current account,
// kept for the next start, and opens its business home (its home screen
// on narrow windows); "Create a shop" starts the shop-creation wizard.
Page {
    id: page
    objectName: "myShopsPage"

    property var params: ({})
    readonly property int windowWidth: page.Window.window ? page.Window.window.width : page.width

    AccountSwitcher {
        id: switcher
    }

    header: ToolBar {
        Label {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("My Shops")
            font.pixelSize: 20
            font.bold: true
        }
        Button {
            objectName: "createShop"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Create Shop")
            onClicked: ShopController.startShopCreation()
        }
    }

    ShopBoard {
        id: ids
    }

    ListView {
        id: list
        objectName: "myShopsList"
        anchors.fill: parent
        clip: true
        model: AuthController.shops
        delegate: ItemDelegate {
            id: row
            required property shop record
            readonly property int shopId: ids.idOf(row.record)
            objectName: "myShop_" + row.shopId
            width: list.width
            text: row.record.title || " "
            onClicked: {
                switcher.choose("shop", row.shopId)
                ShopController.keepBusinessRoute(row.shopId)
                Router.offAll(page.windowWidth > 600 ? "/businesses/" + row.shopId : "/")
            }
        }
    }
}

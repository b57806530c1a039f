import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Expenses
import Quorvel.Orders
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// The tabs are made by a view, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids.
// qmllint disable unqualified

// What the current staff member did in the shop: the orders the member
// created, the member's expenses and the offers the member published, each
// rebuilt for another member.
Item {
    id: activity
    objectName: "administratorActivity"

    required property int shopId
    // A blank (new) member still shows the tabs where the page asks it.
    property bool showForNew: false
    readonly property bool shown: activity.showForNew || AdministratorController.currentId !== 0

    Label {
        objectName: "selectAdministrator"
        anchors.centerIn: parent
        visible: !activity.shown
        text: qsTr("Select an Administrator")
    }

    // Keyed by the member, so that each member's tables start afresh.
    Loader {
        anchors.fill: parent
        active: activity.shown
        sourceComponent: activity.shown ? tabsComponent : null
        property double member: AdministratorController.currentId
        onMemberChanged: if (active) { active = false; active = true }
    }

    Component {
        id: tabsComponent
        TabsWidget {
            objectName: "administratorTabs"
            alignment: Qt.AlignLeft
            tabs: [qsTr("Orders"), qsTr("Expenses"), qsTr("Products")]
            contents: [ordersTab, expensesTab, productsTab]
        }
    }
    Component {
        id: ordersTab
        OrdersDesktop {
            Component.onCompleted: AdministratorController.showOrdersOfCurrent()
            shopId: activity.shopId
            showTitleBar: false
        }
    }
    Component {
        id: expensesTab
        ExpensesDesktop {
            shopId: activity.shopId
            staffUserId: AdministratorController.currentUserId
        }
    }
    Component {
        id: productsTab
        SellsPage {
            objectName: "administratorProducts"
            isChild: true
            full: false
            shop: ShopController.currentShop
            hasShop: true
            administratorId: AdministratorController.currentId
            administratorUserId: AdministratorController.currentUserId
        }
    }
}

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
    BoundLoader {
        anchors.fill: parent
        active: activity.shown
        sourceComponent: activity.shown ? tabsComponent : null
        property double member: AdministratorController.currentId
        onMemberChanged: if (active) { active = false; active = true }
    }

    // Unbound: made bound, the old member's tables go on reading their parts
    // (and fail) after the loader above made them anew; the linter cannot
    // follow the file's ids in here: those lines switch it off.
    Component {
        id: tabsComponent
        TabsWidget {
            objectName: "administratorTabs"
            alignment: Qt.AlignLeft
            tabs: [qsTr("Orders"), qsTr("Expenses"), qsTr("Products")]
            contents: [ordersTab, expensesTab, productsTab] // qmllint disable unqualified
        }
    }
    // Unbound like the tabs above, the linter cannot follow the file's ids in
    // here: those lines switch it off.
    Component {
        id: ordersTab
        OrdersDesktop {
            Component.onCompleted: AdministratorController.showOrdersOfCurrent()
            shopId: activity.shopId // qmllint disable unqualified
            showTitleBar: false
        }
    }
    // Unbound like the tabs above, the linter cannot follow the file's ids in
    // here: those lines switch it off.
    Component {
        id: expensesTab
        ExpensesDesktop {
            shopId: activity.shopId // qmllint disable unqualified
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

pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers

// A shop's customers (opened by route, or embedded in the business page
// with its shop): the phone list, or the customers table on wide windows
// unless embedded.
PartnerListPage {
    id: page
    objectName: "customersPage"

    partners: CustomerController
    namePrefix: "customers"
    titleText: qsTr("Customers")
    editRoute: "edit_customer"
    showBranch: true
    statuses: SettingController.customerStatuses
    exportTexts: [qsTr("Export Customers as CSV"), qsTr("Export Customers as PDF")]
    card: Component {
        CustomerWidget {
            width: ListView.view ? ListView.view.width - 16 : 0
            x: 8
        }
    }
    counters: Component {
        ShopCustomerDashboardCards {}
    }
    desktop: Component {
        CustomersDesktop {
            id: bodyRoot
            pageShopId: page.pageShopId
            routeShop: page.routeShop
        }
    }
}

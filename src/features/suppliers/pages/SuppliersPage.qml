pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers
import Quorvel.Suppliers

// A shop's suppliers: the phone list, or the suppliers table on wide
// windows. A status chosen in the filter sheet also shows its chip.
PartnerListPage {
    id: page
    objectName: "suppliersPage"

    partners: SupplierController
    namePrefix: "suppliers"
    titleText: qsTr("Suppliers")
    editRoute: "edit_supplier"
    statuses: SettingController.supplierStatuses
    statusSetsFlag: true
    exportTexts: [qsTr("Export Suppliers as CSV"), qsTr("Export Suppliers as PDF")]
    card: Component {
        SupplierWidget {
            width: ListView.view ? ListView.view.width - 16 : 0
            x: 8
        }
    }
    counters: Component {
        ShopSupplierDashboardCards {}
    }
    desktop: Component {
        SuppliersDesktop {
            routeShop: page.routeShop
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers
import Quorvel.Suppliers

// The wide page of a shop's suppliers: the partner table with the
// suppliers' columns, their purchases as links, and their action buttons.
PartnerDesktop {
    id: page
    objectName: "suppliersDesktop"

    partners: SupplierController
    tableModel: suppliers
    namePrefix: "suppliers"
    editRoute: "edit_supplier"
    editText: qsTr("Edit Supplier")
    deleteQuestion: qsTr("Are you to delete this supplier?")
    statuses: SettingController.supplierStatuses
    counters: Component {
        ShopSupplierDashboardCards {}
    }
    cells: ({
        "act": kinds.actCell,
        "purchases_count": kinds.linkCell,
        "purchases_sum": kinds.linkCell,
        "status": kinds.statusCell
    })
    onEditAsked: row => {
        const record = suppliers.rowRecord(row)
        SupplierController.edit(record)
        Router.to("/businesses/" + record.shopId + "/edit_supplier/" + record.id + "?&shop_id=" + record.shopId)
    }

    SupplierTableModel {
        id: suppliers
        objectName: "suppliersTableModel"
    }
    PartnerCells {
        id: kinds
        action: Component {
            SupplierActionWidget {
                property int row: -1
                record: suppliers.rowRecord(row)
            }
        }
        onMenuAsked: row => page.openMenu(row, suppliers.rowRecord(row).id)
        onLinkTapped: row => SupplierController.openPurchases(suppliers.rowRecord(row))
    }
}

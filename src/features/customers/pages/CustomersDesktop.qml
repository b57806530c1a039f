pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers

// The wide page of a shop's customers: the partner table with the
// customers' columns, their orders as links, and their action buttons.
PartnerDesktop {
    id: page
    objectName: "customersDesktop"

    partners: CustomerController
    tableModel: customers
    namePrefix: "customers"
    editRoute: "edit_customer"
    editText: qsTr("Edit Customer")
    deleteQuestion: qsTr("Are you to delete this customer?")
    statuses: SettingController.customerStatuses
    counters: Component {
        ShopCustomerDashboardCards {}
    }
    cells: ({
        "act": kinds.actCell,
        "orders_count": kinds.linkCell,
        "orders_sum": kinds.linkCell,
        "status": kinds.statusCell
    })
    onEditAsked: row => {
        const record = customers.rowRecord(row)
        CustomerController.edit(record)
        Router.to("/businesses/" + record.shopId + "/edit_customer/" + record.id + "?&shop_id=" + record.shopId)
    }

    CustomerTableModel {
        id: customers
        objectName: "customersTableModel"
    }
    PartnerCells {
        id: kinds
        action: Component {
            CustomerActionWidget {
                property int row: -1
                record: customers.rowRecord(row)
            }
        }
        onMenuAsked: row => page.openMenu(row, customers.rowRecord(row).id)
        onLinkTapped: row => CustomerController.openOrders(customers.rowRecord(row))
    }
}

import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers
import Quorvel.Suppliers

// One supplier of a shop, new (id 0) or as the server holds it: the
// customer form's twin with the contact person's name and the website.
PartnerForm {
    id: page
    objectName: "supplierFormPage"

    partners: SupplierController
    namePrefix: "supplier"
    idKey: "supplierId"
    titleText: qsTr("Supplier")
    missingTitle: qsTr("Supplier not found")
    missingMessage: qsTr("The supplier you are trying see could not load. Please try again.")
    fields: [
        { "key": "name", "label": qsTr("Supplier name"), "phone": false },
        { "key": "contact_name", "label": qsTr("Supplier Contact Name"), "phone": false },
        { "key": "phone", "label": qsTr("Supplier phone"), "phone": true },
        { "key": "whatsapp", "label": qsTr("Supplier whatsapp"), "phone": true },
        { "key": "email", "label": qsTr("Supplier email"), "phone": false },
        { "key": "website", "label": qsTr("Supplier website"), "phone": false },
        { "key": "address", "label": qsTr("Address"), "phone": false }
    ]
    actionButton: Component {
        SupplierActionWidget {
            record: SupplierController.supplier
        }
    }
}

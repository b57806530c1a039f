import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers

// One customer of a shop, new (id 0) or as the server holds it: its
// contacts, place and picture, and a link to a registered user while new.
PartnerForm {
    id: page
    objectName: "customerFormPage"

    partners: CustomerController
    namePrefix: "customer"
    idKey: "customerId"
    titleText: qsTr("Customer")
    missingTitle: qsTr("Customer not found")
    missingMessage: qsTr("The customer you are trying see could not load. Please try again.")
    fields: [
        { "key": "name", "label": qsTr("Customer name"), "phone": false },
        { "key": "phone", "label": qsTr("Customer phone"), "phone": true },
        { "key": "whatsapp", "label": qsTr("Customer whatsapp"), "phone": true },
        { "key": "email", "label": qsTr("Customer email"), "phone": false },
        { "key": "address", "label": qsTr("Address"), "phone": false }
    ]
    actionButton: Component {
        CustomerActionWidget {
            record: CustomerController.customer
        }
    }
}

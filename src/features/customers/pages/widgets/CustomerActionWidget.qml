import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers

// The "Action" pill of one customer: delete it, or move it to another
// status (suspended, lead, prospect, customer), each once confirmed; the
// server's reply takes the customer's place in the lists.
PartnerActions {
    id: widget

    required property customer record

    partners: CustomerController
    recordName: widget.record.name
    namePrefix: "customer"
    entries: [
        { "text": qsTr("Delete"), "path": "", "title": qsTr("Confirm deletion"),
          "question": "Are you to delete this customer?" },
        { "text": qsTr("Suspend"), "path": "/customer/action/suspend/", "title": qsTr("Suspend"),
          "question": "Are you sure to suspend @customer" },
        { "text": qsTr("Change to a lead"), "path": "/customer/action/lead/", "title": qsTr("Change to a lead"),
          "question": "Are you sure to change @customer to a lead" },
        { "text": qsTr("Change to a prospect"), "path": "/customer/action/prospect/",
          "title": qsTr("Change to a prospect"), "question": "Are you sure to change @customer to a prospect" },
        { "text": qsTr("Change to a customer"), "path": "/customer/action/customer/",
          "title": qsTr("Change to a customer"), "question": "Are you sure to change @customer to a customer" }
    ]
    onConfirmed: entry => {
        if (String(entry.path).length === 0)
            CustomerController.remove(widget.record.id)
        else
            CustomerController.action(widget.record, String(entry.path))
    }
}

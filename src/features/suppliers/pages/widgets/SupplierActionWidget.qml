import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Customers

// The "Action" pill of one supplier: activate, deactivate or delete it on
// the server, each once confirmed; the sheet closes before the question and
// the question before the request. The reply takes the supplier's place in
// the lists (a deleted one as the server returns it).
PartnerActions {
    id: widget

    required property supplier record

    partners: SupplierController
    recordName: widget.record.name
    namePrefix: "supplier"
    closesSheet: true
    entries: [
        { "text": qsTr("Activate"), "path": "/supplier/action/active/", "title": qsTr("Activate"),
          "question": "Are you sure to activate @supplier" },
        { "text": qsTr("Deactivate"), "path": "/supplier/action/inactive/", "title": qsTr("Deactivate"),
          "question": "Are you sure to deactivate @supplier" },
        { "text": qsTr("Delete"), "path": "/supplier/action/delete/", "title": qsTr("Delete"),
          "question": "Are you sure to delete @supplier" }
    ]
    onConfirmed: entry => SupplierController.action(widget.record, String(entry.path))
}

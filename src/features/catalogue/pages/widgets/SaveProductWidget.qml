pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records

// The product form's save button: saves the controller's current product.
// `saved` follows a save that this button started and the server took;
// `created` when the product had no id before.
Button {
    id: button
    objectName: "saveButton"

    // This button's save is the one running.
    property bool waiting: false

    signal saved(product record, bool created)

    text: qsTr("Save")
    highlighted: true
    enabled: !ProductController.saving
    onClicked: {
        button.waiting = true
        ProductController.saveProduct()
    }

    Connections {
        target: ProductController
        function onSaved(record: product, created: bool) {
            if (!button.waiting)
                return
            button.waiting = false
            button.saved(record, created)
        }
        function onChanged() {
            if (!ProductController.saving)
                button.waiting = false
        }
    }
}

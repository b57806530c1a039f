import QtQuick
import Fx.Records

// A tile of the module, written in QML: a typed property over an Item.
Item {
    required property purchase record
    property PurchaseForm form
    signal picked(purchase record)
}

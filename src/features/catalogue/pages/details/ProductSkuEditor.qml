pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Widgets

// The product's SKU in one line; every change sets it at once.
ColumnLayout {
    objectName: "productSkuEditor"

    ProductDetails {
        id: details
        controller: ProductController
    }

    TextFieldWidget {
        Layout.fillWidth: true
        Layout.margins: 12
        label: qsTr("SKU")
        name: "sku"
        initialValue: details.product.sku
        onChanged: text => details.setSku(text)
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Widgets

// One text of the product in a field of its own: its web link ("link") or
// the address of a video about it ("view"). Every change sets it at once.
ColumnLayout {
    id: editor
    objectName: "productTextEditor_" + editor.field

    // "link" or "view".
    property string field: "link"
    readonly property bool isLink: editor.field === "link"

    ProductDetails {
        id: details
        controller: ProductController
    }

    TextFieldWidget {
        Layout.fillWidth: true
        Layout.margins: 12
        label: editor.isLink ? qsTr("Product link") : qsTr("Video about your product")
        name: editor.field
        maxLines: editor.isLink ? 1 : 5
        keyboardType: editor.isLink ? "url" : "multiline"
        initialValue: editor.isLink ? details.product.link : details.product.youtubeLink
        onChanged: text => editor.isLink ? details.setLink(text) : details.setVideoLink(text)
    }
}

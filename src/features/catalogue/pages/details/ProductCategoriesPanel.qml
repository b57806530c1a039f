pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Tiles
import Quorvel.Widgets

// The product's categories. The owner picks them in the server's category
// list (sub-categories toggle in and out of the product); anybody else reads
// their names.
ColumnLayout {
    id: panel
    objectName: "productCategoriesPanel"

    ProductDetails {
        id: details
        controller: ProductController
    }
    readonly property string shopText: String(details.shopId)

    Label {
        textFormat: Text.PlainText
        objectName: "categoryNames"
        visible: !details.owner
        Layout.fillWidth: true
        Layout.margins: 12
        text: details.categoriesText
        wrapMode: Text.Wrap
    }

    SelectTilesWidget {
        objectName: "categorySelector"
        visible: details.owner
        Layout.fillWidth: true
        kind: "category"
        searchPath: details.owner ? "/types" : ""
        autoLoad: details.owner
        query: ({ shop: panel.shopText, shop_id: panel.shopText, section: "main", with_count: "1" })
        searchLabel: qsTr("Search...")
        showLoadMore: true
        listHeight: (panel.Window.height > 0 ? panel.Window.height : 800) * 0.65
        selectedItems: details.categories
        items: details.firstCategories
        matchOn: ["name"]
        onComplete: records => details.keepLoadedCategories(records)
        itemBuilder: Component {
            CategoryTilesWidget {
                property var record
                property int index
                property bool selected
                category: record
                selectedCategories: details.categories
                contentHeight: (panel.Window.height > 0 ? panel.Window.height : 800) * 0.65
                onAdded: picked => details.toggleCategory(picked)
                onRemoved: picked => details.removeCategory(picked)
            }
        }
    }
}

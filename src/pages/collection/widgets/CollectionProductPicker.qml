import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// The delegates are made by views, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

// What goes into the current collection: the shop's products (those of its
// listings the data hub holds, joined by those the server lists for the
// shop once the picker opens) for a bundle; the market's (the products the
// listing feed offers, there from the last run before any request) and the
// person's own for a wish list. The own products are those of the stored
// list that the signed-in person owns, joined by those the server lists as
// theirs once the picker opens. A tap puts a product in or takes it out,
// told to the server at once.
Popup {
    id: picker
    objectName: "collectionProductPicker"

    property int shopId: 0
    property string term: ""
    // The tabs stay while their rows change: remade, they would fall back
    // to the first.
    readonly property list<string> tabLabels: CollectionController.collectionHasShop
        ? [qsTr("Products")]
        : [qsTr("Market"), qsTr("My products")]
    readonly property int tab: Math.max(0, Math.min(tabs.currentIndex, picker.tabLabels.length - 1))
    readonly property var rows: CollectionController.collectionHasShop
        ? bundleProducts.rows
        : (picker.tab === 0 ? SellController.marketProducts : ProductController.ownProducts)

    onOpened: {
        if (CollectionController.collectionHasShop)
            bundleProducts.load(picker.shopId)
        else
            ProductController.loadOwnProducts()
    }

    BundleProducts {
        id: bundleProducts
    }

    // One product of a tab.
    component PickerLine: ColumnLayout {
        id: line
        property product item
        readonly property bool shown: picker.term === "" || line.item.title.toLowerCase().indexOf(picker.term) >= 0
        visible: line.shown
        height: line.shown ? implicitHeight : 0
        spacing: 0
        ItemDelegate {
            objectName: "pickerProduct"
            Layout.fillWidth: true
            text: line.item.title
            highlighted: CollectionController.collectionProducts.length >= 0
                && CollectionController.holds(line.item)
            onClicked: CollectionController.toggleProduct(line.item)
        }
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.9 : 0
    y: parent ? parent.height - height : 0
    modal: true

    ColumnLayout {
        anchors.fill: parent
        TabBar {
            id: tabs
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: picker.tabLabels
                TabButton {
                    required property string modelData
                    required property int index
                    objectName: "pickerTab_" + index
                    text: modelData
                    leftPadding: 20
                    rightPadding: 20
                }
            }
        }
        TextField {
            objectName: "pickerSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search...")
            onTextChanged: picker.term = text.toLowerCase()
        }
        ListView {
            objectName: "pickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: picker.rows
            delegate: PickerLine {
                required property product modelData
                width: ListView.view.width
                item: modelData
            }
        }
    }
}

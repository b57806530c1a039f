import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// What goes into the current collection: the shop's products (those of its
// listings the data hub holds, joined by those the server lists for the
// shop once the picker opens, or finds for the text submitted) for a
// bundle; the market's (the products the listing feed offers, there from
// the last run before any request) and the person's own for a wish list.
// The own products are those of the stored list that the signed-in person
// owns, joined by those the server lists as theirs once the picker opens;
// a text submitted searches the server for them. A tap puts a product in
// or takes it out, told to the server at once.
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
        : (picker.tab === 0 ? market.rows : (picker.mineSearched ? mine.rows : ProductController.ownProducts))
    // A text submitted on the person's own tab: its rows are the search's.
    property bool mineSearched: false
    // The collection the eye buttons open their product in; none when the
    // page was opened by a route.
    property collection opener

    // As it starts to open, not once it has: a search typed while the
    // picker slid in would otherwise be overtaken by this first list.
    onAboutToShow: {
        picker.mineSearched = false
        if (CollectionController.collectionHasShop)
            bundleProducts.load(picker.shopId)
        else {
            market.search(SellController.marketProducts, "")
            ProductController.loadOwnProducts()
        }
    }

    BundleProducts {
        id: bundleProducts
    }
    BundleProducts {
        id: market
    }
    BundleProducts {
        id: mine
    }
    // The source the shown tab pages on, if it pages.
    readonly property BundleProducts paged: CollectionController.collectionHasShop
        ? bundleProducts
        : (picker.tab === 0 ? market : (picker.mineSearched ? mine : null))

    // The product's picture, or an image mark when it has none.
    component LinePicture: Item {
        id: pictured
        property string url: ""
        property int side: 40
        implicitWidth: side
        implicitHeight: side
        ImageWidget {
            anchors.fill: parent
            visible: pictured.url !== ""
            url: pictured.url
            borderRadius: 5
            readAtBoxSize: true
            // A tap on the picture is one on its row.
            tappable: false
        }
        Label {
            anchors.centerIn: parent
            visible: pictured.url === ""
            text: "🖼"
            font.pixelSize: pictured.side * 0.8
        }
    }

    // The file's ids reach this inline component only at run time (Qt 6.4's
    // linter does not follow them into it): those lines switch it off.
    // One product of a tab; with variants, it opens on one line per variant,
    // each going into the bundle on its own.
    component PickerLine: ColumnLayout {
        id: line
        property product item
        property int row: 0
        readonly property var variants: CollectionViews.variantsOf(line.item)
        readonly property bool shown: picker.term === "" || line.item.title.toLowerCase().indexOf(picker.term) >= 0 // qmllint disable unqualified
        property bool expanded: false
        visible: line.shown
        height: line.shown ? implicitHeight : 0
        spacing: 0
        ItemDelegate {
            id: productLine
            objectName: "pickerProduct"
            Layout.fillWidth: true
            text: Helpers.asLabel(line.item.title)
            highlighted: line.variants.length === 0 && CollectionController.collectionProducts.length >= 0
                && CollectionController.holds(line.item)
            contentItem: RowLayout {
                spacing: 12
                LinePicture { url: line.item.getPhotoUrl(); side: 40 }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: line.item.title
                    elide: Text.ElideRight
                    color: productLine.highlighted ? Themes.look(Material.theme === Material.Dark).primaryText : Material.foreground
                }
                Label {
                    textFormat: Text.PlainText
                    visible: line.variants.length > 0
                    text: line.expanded ? "▴" : "▾"
                }
                ToolButton {
                    objectName: "pickerProductView_" + line.row
                    text: "👁"
                    Accessible.name: qsTr("View")
                    onClicked: ListingClicks.productClick(line, line.item, picker.opener) // qmllint disable unqualified
                }
            }
            onClicked: {
                if (line.variants.length > 0)
                    line.expanded = !line.expanded
                else
                    CollectionController.toggleProduct(line.item)
            }
        }
        // Unbound like the list's footer (Qt 6.4's views cannot make a bound one),
        // the linter cannot follow the file's ids into these rows: those lines
        // switch it off.
        Column {
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: line.expanded ? line.variants : []
                ItemDelegate {
                    id: variantLine
                    required property var modelData
                    required property int index
                    objectName: "pickerVariant_" + line.row + "_" + index // qmllint disable unqualified
                    width: parent ? parent.width : 0
                    leftPadding: 32
                    highlighted: CollectionController.collectionProducts.length >= 0
                        && CollectionViews.holdsVariant(line.item, variantLine.modelData.id) // qmllint disable unqualified
                    contentItem: RowLayout {
                        spacing: 12
                        LinePicture { url: line.item.getPhotoUrl(); side: 30 } // qmllint disable unqualified
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: variantLine.modelData.getName()
                            elide: Text.ElideRight
                            color: variantLine.highlighted ? Material.color(Material.Blue) : Material.foreground
                        }
                        ToolButton {
                            objectName: "pickerVariantView_" + line.row + "_" + variantLine.index // qmllint disable unqualified
                            text: "👁"
                            Accessible.name: qsTr("View")
                            onClicked: ListingClicks.productClick(variantLine, line.item, picker.opener) // qmllint disable unqualified
                        }
                    }
                    onClicked: CollectionController.toggleProduct(line.item, variantLine.modelData.id) // qmllint disable unqualified
                }
            }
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
                    text: Helpers.asLabel(modelData)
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
            // The bundle's shop, the market and the person's own products
            // are searched on the server for what was typed (an empty
            // search lists them again).
            onAccepted: {
                if (CollectionController.collectionHasShop)
                    bundleProducts.load(picker.shopId, text)
                else if (picker.tab === 0)
                    market.search(SellController.marketProducts, text)
                else {
                    picker.mineSearched = text.trim() !== ""
                    if (picker.mineSearched)
                        mine.searchMine(ProductController.ownProducts, text)
                }
            }
        }
        ListView {
            objectName: "pickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: picker.rows
            delegate: PickerLine {
                required property product modelData
                required property int index
                width: ListView.view.width
                item: modelData
                row: index
            }
            onMovementEnded: {
                if (atYEnd && picker.paged)
                    picker.paged.more()
            }
            // Unbound (Qt 6.4's views cannot build bound headers and footers), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            footer: BusyIndicator {
                objectName: "pickerLoading"
                width: ListView.view ? ListView.view.width : 0
                height: running ? 48 : 0
                running: picker.paged !== null && picker.paged.loading // qmllint disable unqualified
            }
        }
    }
}

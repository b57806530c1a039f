import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets

// The stocks of one sellable in every branch of the shop, for those who may
// edit them: searched by title or SKU, paged 50 at a time, each a stock tile
// whose editor saves the stock and tells the count it came from.
BottomSheet {
    id: sheet
    // The parts the component bodies below reach through their host.
    readonly property BottomSheet editorObject: editor
    readonly property SellableStocks lookupObject: lookup
    objectName: "stockListSheet"

    property string stockableType: ""
    property real stockableId: 0
    property real shopId: 0

    signal saved(stock record)

    showTop: false
    initialChildSize: 0.86
    minChildSize: 0.5
    onAboutToShow: {
        lookup.search = ""
        lookup.loadForEditing()
    }

    SellableStocks {
        id: lookup
        stockableType: sheet.stockableType
        stockableId: sheet.stockableId
        shopId: sheet.shopId
    }

    // Unbound like the list's footer (Qt 6.4's views cannot build a bound one),
    // the linter cannot follow the file's ids in here: those lines switch it
    // off.
    content: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property StockListSheet host: sheet as StockListSheet // qmllint disable unqualified
            width: parent ? parent.width : 0
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                TextField {
                    objectName: "stockListSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    text: bodyRoot.host.lookupObject.search
                    onTextEdited: bodyRoot.host.lookupObject.search = text
                }
                PrintStock {
                    objectName: "stockListPrint"
                    stocks: DataController.stocks.values
                }
            }
            LoadingWidget {
                Layout.alignment: Qt.AlignHCenter
                visible: bodyRoot.host.lookupObject.loading
            }
            ListView {
                objectName: "stockListRows"
                Layout.fillWidth: true
                Layout.preferredHeight: bodyRoot.host.screenHeight * 0.65
                clip: true
                model: bodyRoot.host.lookupObject.shown
                delegate: StockTile {
                    required property stock modelData
                    objectName: "stockListTile_" + modelData.id
                    stock: modelData
                    shop: ShopController.currentShop
                    showHistory: true
                    onEditAsked: record => editor.openFor(record)
                    onAssetsAsked: record => assets.openFor(record)
                }
                // Unbound (Qt 6.4's views cannot build bound headers and footers), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                footer: Button {
                    objectName: "stockListMore"
                    visible: bodyRoot.host.lookupObject.hasMore && !bodyRoot.host.lookupObject.loading // qmllint disable unqualified
                    flat: true
                    text: qsTr("Load more")
                    onClicked: bodyRoot.host.lookupObject.loadMore() // qmllint disable unqualified
                }
            }
        }
    }

    function keep(record: stock) {
        lookup.replace(record)
        StockController.addStock(record)
        sheet.saved(record)
    }

    BottomSheet {
        id: editor
        objectName: "stockListEditor"
        property stock record
        title: editor.record.getTitle()
        initialChildSize: 0.86
        minChildSize: 0.5
        function openFor(record: stock) {
            editor.record = record
            editor.open()
        }
        // Unbound like the list's footer (Qt 6.4's views cannot build a bound one),
        // the linter cannot follow the file's ids in here: those lines switch it
        // off.
        content: Component {
            BoundLoader {
                active: editor.visible // qmllint disable unqualified
                // Unbound like the list's footer (Qt 6.4's views cannot build a bound one),
                // the linter cannot follow the file's ids in here: those lines switch it
                // off.
                sourceComponent: StockFormWidget {
                    stock: editor.record // qmllint disable unqualified
                    onChanged: saved => sheet.keep(saved)
                }
            }
        }
    }

    Trackables {
        id: assets
        onStockChanged: record => sheet.keep(record)
    }
}

pragma ComponentBehavior: Bound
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

    content: Component {
        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                TextField {
                    objectName: "stockListSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    text: lookup.search
                    onTextEdited: lookup.search = text
                }
                PrintStock {
                    objectName: "stockListPrint"
                    stocks: DataController.stocks.values
                }
            }
            LoadingWidget {
                Layout.alignment: Qt.AlignHCenter
                visible: lookup.loading
            }
            ListView {
                objectName: "stockListRows"
                Layout.fillWidth: true
                Layout.preferredHeight: sheet.screenHeight * 0.65
                clip: true
                model: lookup.shown
                delegate: StockTile {
                    id: stockRow
                    required property stock modelData
                    objectName: "stockListTile_" + stockRow.modelData.id
                    stock: stockRow.modelData
                    shop: ShopController.currentShop
                    showHistory: true
                    onEditAsked: record => editor.openFor(record)
                    onAssetsAsked: record => assets.openFor(record)
                }
                footer: rowsFoot.view
                ViewPart {
                    id: rowsFoot
                    part: Button {
                        objectName: "stockListMore"
                        visible: lookup.hasMore && !lookup.loading
                        flat: true
                        text: qsTr("Load more")
                        onClicked: lookup.loadMore()
                    }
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
        content: Component {
            BoundLoader {
                active: editor.visible
                sourceComponent: StockFormWidget {
                    stock: editor.record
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

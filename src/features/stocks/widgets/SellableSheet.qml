import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Stocks
import Quorvel.Widgets

// A sellable's sheet: its picture and title, a "Close" button, and its
// stocks in every shop.
BottomSheet {
    id: sheet
    objectName: "sellableStockSheet"

    property string stockableType: ""
    property real stockableId: 0

    initialChildSize: 0.75
    minChildSize: 0.75

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property SellableSheet host: sheet as SellableSheet // qmllint disable unqualified
            width: parent ? parent.width : 0
            Button {
                objectName: "sellableStockClose"
                Layout.alignment: Qt.AlignRight
                flat: true
                text: qsTr("Close")
                onClicked: bodyRoot.host.close()
            }
            Item {
                Layout.preferredHeight: 8
            }
            StocksWidget {
                Layout.fillWidth: true
                stockableType: bodyRoot.host.stockableType
                stockableId: bodyRoot.host.stockableId
            }
        }
    }
}

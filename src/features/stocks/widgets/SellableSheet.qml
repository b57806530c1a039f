pragma ComponentBehavior: Bound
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

    content: Component {
        ColumnLayout {
            width: parent ? parent.width : 0
            Button {
                objectName: "sellableStockClose"
                Layout.alignment: Qt.AlignRight
                flat: true
                text: qsTr("Close")
                onClicked: sheet.close()
            }
            Item {
                Layout.preferredHeight: 8
            }
            StocksWidget {
                Layout.fillWidth: true
                stockableType: sheet.stockableType
                stockableId: sheet.stockableId
            }
        }
    }
}

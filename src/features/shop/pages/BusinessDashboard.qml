pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Stocks
import Quorvel.Widgets

// The business page's Dashboard tab, at every width: the staff member's
// header, the notice of a shop without products, the tab's own rows of
// figure cards with the stock cards among them, and the data row ("Import
// data", Online/Offline). Every card, right and figure follows the current
// shop.
ColumnLayout {
    id: dashboard
    objectName: "businessDashboard"

    readonly property bool dark: Material.theme === Material.Dark
    // The rows of cards, read once for each change of the board.
    readonly property var rows: board.tabRows

    spacing: 12

    ShopBoard {
        id: board
    }

    StaffHeader {
        shopBoard: board
        Layout.fillWidth: true
    }

    // Made only for a shop without products, named by its file.
    Loader {
        visible: board.showNoProduct
        Layout.fillWidth: true
        source: board.showNoProduct ? "qrc:/Quorvel/Shops/widgets/NoProductNotice.qml" : ""
    }

    Repeater {
        model: dashboard.rows.length
        delegate: ColumnLayout {
            id: cardRow
            required property int index
            readonly property var cards: dashboard.rows[cardRow.index]
            Layout.fillWidth: true
            spacing: 12
            RowLayout {
                visible: cardRow.cards.length > 0
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: cardRow.cards.length
                    delegate: DashboardCard {
                        required property int index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        entry: cardRow.cards[index]
                        dark: dashboard.dark
                        onClicked: board.openTabCard(String(entry.key))
                    }
                }
            }
            // The stock cards follow the third row.
            BoundLoader {
                active: cardRow.index === 2
                visible: active
                Layout.fillWidth: true
                sourceComponent: ShopStockDashboardCards {
                    linkable: true
                }
            }
        }
    }

    DataModeRow {
        shopBoard: board
        Layout.alignment: Qt.AlignHCenter
    }
}

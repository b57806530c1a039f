pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Quorvel.Shops
import Quorvel.Widgets

// The shop's board of figures below 600 px of window width: the staff
// header, the notices of a young shop, the order statistics, the rows of
// cards and the Online/Offline choice. Its own file, read only when a
// narrow window shows it.
ColumnLayout {
    id: column

    readonly property bool dark: Material.theme === Material.Dark
    // The rows of cards, read once for each change of the board.
    readonly property var phoneRows: board.phoneRows

    spacing: 12

    ShopBoard {
        id: board
    }

    // Asks for the promoter's code: made from its file the first time the
    // notice's button is pressed, as most shops never show the notice. The
    // dialog shows over the window; the loader itself takes no place in
    // the column.
    Loader {
        id: verifyDialog
        visible: false
        function open() {
            if (verifyDialog.status === Loader.Null)
                verifyDialog.source = "qrc:/Quorvel/Shops/widgets/VerifyShopDialog.qml"
            const dialog = verifyDialog.item as T.Popup
            dialog.open()
        }
    }

    StaffHeader {
        shopBoard: board
        Layout.fillWidth: true
    }

    // Made only for an unverified shop: hidden, its text was laid out and
    // its button made before the first frame.
    BoundLoader {
        active: board.showVerification
        visible: active
        Layout.fillWidth: true
        sourceComponent: Pane {
            objectName: "verificationNotice"
            background: Rectangle {
                radius: 8
                color: "#fff3e0"
            }
            ColumnLayout {
                anchors.fill: parent
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#e65100"
                    text: qsTr("Users prefer shops that are verified. Get verified to increase visibility, build trust, and boost sales. Submit your shop today!")
                }
                Button {
                    objectName: "submitVerification"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("Submit for verification")
                    onClicked: verifyDialog.open()
                }
            }
        }
    }

    // Made only for a shop without products, named by its file, as on the
    // wide dashboard: a column that never shows it does not read it, nor the
    // new-product entries it holds.
    Loader {
        visible: board.showNoProduct
        Layout.fillWidth: true
        source: board.showNoProduct ? "qrc:/Quorvel/Shops/widgets/NoProductNotice.qml" : ""
    }

    BoundLoader {
        active: board.showOrderStatistics
        visible: board.showOrderStatistics
        Layout.fillWidth: true
        Layout.preferredHeight: 240
        sourceComponent: StatisticsPanel {
            objectName: "orderStatisticsPanel"
            title: qsTr("Orders")
            periods: board.orderDashboardPeriods
            fetchOf: function(groupBy, dateType) { return board.chartFetch(groupBy, dateType, board.salesKey) }
        }
    }

    Repeater {
        model: column.phoneRows.length
        delegate: RowLayout {
            id: cardRow
            required property int index
            readonly property var cards: column.phoneRows[cardRow.index]
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: cardRow.cards.length
                delegate: DashboardCard {
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    entry: cardRow.cards[index]
                    dark: column.dark
                    onClicked: board.openCard(String(entry.key), true)
                }
            }
        }
    }

    DataModeRow {
        shopBoard: board
        Layout.alignment: Qt.AlignHCenter
    }
    Item {
        Layout.preferredHeight: 250
    }
}

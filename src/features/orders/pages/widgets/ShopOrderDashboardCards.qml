import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's sales of today, this week, this month and this year,
// in two rows of two cards; they follow the shop controller's current shop.
GridLayout {
    id: cards
    objectName: "shopOrderDashboardCards"

    readonly property shop current: ShopController.currentShop

    columns: 2
    rowSpacing: 12
    columnSpacing: 12

    FigureCard {
        objectName: "todayOrders"
        caption: qsTr("Today Orders")
        amount: cards.current.todaySales
        currency: cards.current.currencyCode
    }
    FigureCard {
        objectName: "weekOrders"
        caption: qsTr("This Week Orders")
        amount: cards.current.weekSales
        currency: cards.current.currencyCode
    }
    FigureCard {
        objectName: "monthOrders"
        caption: qsTr("This Month Orders")
        amount: cards.current.monthSales
        currency: cards.current.currencyCode
    }
    FigureCard {
        objectName: "yearOrders"
        caption: qsTr("This Year Orders")
        amount: cards.current.yearSales
        currency: cards.current.currencyCode
    }

    component FigureCard: Pane {
        id: figure
        property string caption: ""
        property real amount: 0
        property string currency: ""
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Material.elevation: 1
        padding: 12
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 6
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: figure.caption
                color: "grey"
                // A long caption ("Cmdes de la semaine" in a side panel) shrinks a
                // little to read whole; cut only past that.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                elide: Text.ElideRight
            }
            Label {
                textFormat: Text.PlainText
                objectName: "figure"
                Layout.fillWidth: true
                text: Helpers.formatPrice(figure.currency, figure.amount)
                font.bold: true
                font.pixelSize: 18
                elide: Text.ElideRight
            }
        }
    }
}

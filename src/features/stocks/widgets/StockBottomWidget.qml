import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The panel at the foot of the movements: the stock they are of, fetched
// for the page's period when one is chosen, as a stock tile with its value
// and sales. Nothing shows until the server gave the stock; a new start date
// fetches it again, an end date or a stock alone does not.
Pane {
    id: panel
    objectName: "stockBottomWidget"

    property stock stock
    property real stockId: 0
    property bool dated: false
    property date dateStart: new Date()
    property date dateEnd: new Date()
    property var shop: null

    visible: figures.shown
    Material.elevation: 6
    padding: 0
    // As high as its tile: with the loading ring beside it, the pane would
    // take no height from its content.
    contentHeight: bottomTile.implicitHeight
    opacity: figures.shown ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 2000 }
    }

    function refresh() {
        figures.show(panel.stock, panel.stockId, panel.dated, panel.dateStart, panel.dateEnd)
    }
    // After the first frame, and again when the period starts elsewhere.
    Timer {
        running: true
        interval: 0
        onTriggered: panel.refresh()
    }
    onDatedChanged: panel.refresh()
    onDateStartChanged: panel.refresh()

    StockFigures {
        id: figures
    }

    StockTile {
        id: bottomTile
        objectName: "stockBottomTile"
        width: panel.width
        stock: figures.stock
        shop: panel.shop
        showHistory: false
    }
    LoadingWidget {
        anchors.centerIn: parent
        visible: figures.loading
    }
}

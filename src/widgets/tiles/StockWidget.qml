pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// How much of a sellable is in stock, in one of five kinds: "list" (a row
// with an edit button), "icon" (a badge), "button" (a "History" button),
// "text", or any other value for the plain white text. Nothing shows when
// the level is below 5 and the screen does not let its viewer edit stock.
// Those the screen lets edit who may edit stock open the sellable's stocks
// in every branch with a tap (the badge opens the sellable's sheet); a stock
// saved there sets the count.
Item {
    id: widget
    objectName: "stockWidget"

    // Whether this screen lets its viewer edit stock.
    property bool canEdit: false
    property int level: 0
    property string buttonType: ""
    property string stockableType: "product"
    property real stockableId: 0
    property real shopId: 0
    property string title: ""
    property string photo: ""
    property color color: Material.foreground
    property int count: widget.level
    onLevelChanged: widget.count = widget.level
    // Only a sellable the server holds has stocks to open.
    readonly property bool mayEdit: widget.canEdit && widget.stockableId > 0 && Helpers.can("edit", "Stock")

    visible: canEdit || level >= 5
    // The shown kind's own width: the loader's follows the kind's width,
    // which follows this one, so a count that grew (0, then 114) kept the
    // first text's width and was cut.
    implicitWidth: shown.item ? (shown.item as Item).implicitWidth : 0
    implicitHeight: widget.visible ? shown.implicitHeight : 0

    // The sheets, made at the first tap and kept for the next ones; they
    // belong to the stock pages, which come after this module.
    property var sheet: null
    property var sellableSheet: null
    function openStocks() {
        if (!widget.mayEdit)
            return
        if (!widget.sheet) {
            const made = Qt.createComponent("qrc:/Quorvel/Stocks/widgets/StockListSheet.qml")
            widget.sheet = made.createObject(widget.Window.window ? widget.Window.window.contentItem : widget, {
                "stockableType": widget.stockableType, "stockableId": widget.stockableId, "shopId": widget.shopId })
            widget.sheet.saved.connect(record => widget.count = record.level)
        }
        widget.sheet.open()
    }
    function handle() {
        if (!widget.mayEdit)
            return
        if (!widget.sellableSheet) {
            const made = Qt.createComponent("qrc:/Quorvel/Stocks/widgets/SellableSheet.qml")
            widget.sellableSheet = made.createObject(widget.Window.window ? widget.Window.window.contentItem : widget, {
                "stockableType": widget.stockableType, "stockableId": widget.stockableId,
                "title": widget.title, "image": widget.photo })
        }
        widget.sellableSheet.open()
    }

    BoundLoader {
        id: shown
        active: widget.visible
        sourceComponent: widget.buttonType === "list" ? listKind
            : widget.buttonType === "icon" ? iconKind
            : widget.buttonType === "button" ? buttonKind : textKind
    }

    Component {
        id: textKind
        Text {
            textFormat: Text.PlainText
            id: stockText
            objectName: "stockWidgetText"
            width: widget.width > 0 ? widget.width : implicitWidth
            readonly property bool plain: widget.buttonType !== "text"
            text: qsTr("@count in stock").replace("@count", widget.count)
            color: plain ? "white" : widget.color
            topPadding: plain ? 8 : 0
            bottomPadding: plain ? 8 : 0
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            font.weight: plain ? Font.Normal : Font.Light
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: stockText.text
                enabled: widget.mayEdit
                onClicked: widget.openStocks()
            }
        }
    }
    Component {
        id: listKind
        // A plain row: only its edit button does something.
        Control {
            objectName: "stockWidgetList"
            width: widget.width > 0 ? widget.width : implicitWidth
            padding: 4
            contentItem: RowLayout {
                Icon {
                    name: "store"
                    size: 24
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        text: qsTr("Quantity in stock")
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: String(widget.count)
                        opacity: 0.7
                    }
                }
                ToolButton {
                    objectName: "stockWidgetEdit"
                    Accessible.name: qsTr("Edit")
                    visible: widget.mayEdit
                    contentItem: Icon {
                        name: "edit"
                        color: Material.color(Material.Blue)
                    }
                    onClicked: widget.openStocks()
                }
            }
        }
    }
    Component {
        id: iconKind
        Rectangle {
            objectName: "stockWidgetIcon"
            implicitWidth: 40
            implicitHeight: badge.implicitHeight + (widget.count > 0 ? 4 : 12)
            radius: 5
            color: Qt.rgba(0, 0, 0, 0.4)
            Column {
                id: badge
                anchors.centerIn: parent
                spacing: 2
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "store"
                    size: 20
                    color: Material.color(Material.Purple)
                }
                Rectangle {
                    visible: widget.count > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 20
                    height: 1
                    color: "white"
                }
                Text {
                    textFormat: Text.PlainText
                    visible: widget.count > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Helpers.shortNumber(widget.count)
                    color: "white"
                    font.pixelSize: 12
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: widget.mayEdit
                onClicked: widget.handle()
            }
        }
    }
    Component {
        id: buttonKind
        Button {
            objectName: "stockWidgetHistory"
            flat: true
            enabled: widget.mayEdit
            text: qsTr("History")
            onClicked: Router.to("/histories?&shop_id=" + widget.shopId)
        }
    }
}

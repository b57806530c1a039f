pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// The price calculator of the current product, then what the price gives:
// the revenue (shop products), the commission and the net profit, and a
// preview of the product's picture with its price. The amounts here are the
// exact ones: only the stage and the lists round them up.
ColumnLayout {
    id: editor
    objectName: "productPriceEditor"

    spacing: 8

    ProductDetails {
        id: details
        controller: ProductController
    }
    readonly property product current: details.product
    readonly property real reduced: editor.current.getPriceWithReduction()
    readonly property bool differs: editor.reduced !== editor.current.price

    function money(amount) {
        return Helpers.formatPrice(editor.current.currencyCode, amount)
    }

    PriceCalculatorWidget {
        objectName: "priceEditor"
        Layout.fillWidth: true
        Layout.margins: 12
        price: editor.current.price
        costPrice: editor.current.costPrice
        profit: editor.current.profit
        reduction: editor.current.reduction
        profitType: editor.current.profitType
        reductionType: editor.current.reductionType
        onChanged: (p, c, pr, r, pt, rt) => ProductController.editPrices(p, c, pr, r, pt, rt)
    }

    Repeater {
        model: [
            { key: "revenue", label: qsTr("Revenue"), shown: details.hasShop },
            { key: "commission", label: qsTr("Commission"), shown: true },
            { key: "profit", label: qsTr("Net Profit"), shown: true }
        ]
        delegate: RowLayout {
            id: amountRow
            required property var modelData
            visible: amountRow.modelData.shown
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label {
                textFormat: Text.PlainText
                text: amountRow.modelData.label
                font.pixelSize: 16
                font.weight: Font.Medium
                font.letterSpacing: 0.5
                Layout.fillWidth: true
            }
            Label {
                textFormat: Text.PlainText
                objectName: "amount_" + amountRow.modelData.key
                text: editor.money(amountRow.modelData.key === "revenue" ? editor.reduced
                                   : amountRow.modelData.key === "commission" ? editor.current.getCommission()
                                   : editor.current.getProfit())
                font.pixelSize: 16
                font.weight: Font.Medium
                font.letterSpacing: 0.5
            }
        }
    }

    Item { Layout.preferredHeight: 12 }

    // The preview.
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100
        ImageWidgetNoEvent {
            anchors.fill: parent
            url: editor.current.getPhotoUrl()
            errorWidget: Component { NotFoundWidget {} }
        }
        ReductionBadge {
            objectName: "previewBadge"
            x: 4
            y: 8
            visible: editor.differs
            text: details.reductionLabel
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "previewPrice"
        visible: details.hasShop
        Layout.topMargin: 10
        Layout.alignment: Qt.AlignHCenter
        text: editor.money(editor.reduced)
        font.bold: true
    }
    Label {
        textFormat: Text.PlainText
        objectName: "previewFullPrice"
        visible: editor.differs
        Layout.alignment: Qt.AlignHCenter
        text: editor.money(editor.current.price)
        font.strikeout: true
    }
    Item { Layout.preferredHeight: 12 }
}

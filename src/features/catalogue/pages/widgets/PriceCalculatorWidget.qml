pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers

// The price block of the catalogue editors: cost, profit, selling price and
// reduction, each a title above its field; profit and reduction with an
// "Amount" / "%" switch. Every change ends in one changed(...) with all six
// values.
ColumnLayout {
    id: block
    objectName: "priceCalculator"

    property real price: 0
    property real costPrice: 0
    property real profit: 0
    property real reduction: 0
    property string profitType: "amount"
    property string reductionType: "amount"

    signal changed(real price, real costPrice, real profit, real reduction, string profitType, string reductionType)

    spacing: 8

    PriceCalculator {
        id: calc
        onValuesChanged: (p, c, pr, r, pt, rt) => block.changed(p, c, pr, r, pt, rt)
    }

    // Takes the owner's values again, e.g. when another record is shown.
    function restart() {
        calc.start(block.price, block.costPrice, block.profit, block.reduction, block.profitType, block.reductionType)
    }

    Component.onCompleted: block.restart()

    Label { text: qsTr("Cost price"); font.bold: true }
    TextField {
        objectName: "costField"
        Layout.fillWidth: true
        placeholderText: qsTr("Cost price")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: calc.costText
        onTextEdited: calc.setCostText(text)
    }

    RowLayout {
        Label { text: qsTr("Profit"); font.bold: true; Layout.fillWidth: true }
        Button {
            objectName: "profitAmount"
            text: qsTr("Amount")
            highlighted: calc.profitType === "amount"
            onClicked: calc.setProfitType("amount")
        }
        Button {
            objectName: "profitPercent"
            text: "%"
            Accessible.name: qsTr("Percentage")
            highlighted: calc.profitType !== "amount"
            onClicked: calc.setProfitType("percentage")
        }
    }
    TextField {
        objectName: "profitField"
        Layout.fillWidth: true
        placeholderText: qsTr("Profit")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: calc.profitText
        onTextEdited: calc.setProfitText(text)
    }

    Label { text: qsTr("Selling price"); font.bold: true }
    TextField {
        objectName: "priceField"
        Layout.fillWidth: true
        placeholderText: qsTr("Selling price")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: calc.priceText
        onTextEdited: calc.setPriceText(text)
    }

    RowLayout {
        Label { text: qsTr("Reduction"); font.bold: true; Layout.fillWidth: true }
        Button {
            objectName: "reductionAmount"
            text: qsTr("Amount")
            highlighted: calc.reductionType === "amount"
            onClicked: calc.setReductionType("amount")
        }
        Button {
            objectName: "reductionPercent"
            text: "%"
            Accessible.name: qsTr("Percentage")
            highlighted: calc.reductionType !== "amount"
            onClicked: calc.setReductionType("percentage")
        }
    }
    TextField {
        objectName: "reductionField"
        Layout.fillWidth: true
        placeholderText: qsTr("Reduction")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: calc.reductionText
        onTextEdited: calc.setReductionText(text)
    }
}

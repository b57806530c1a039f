pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Stocks
import Quorvel.Widgets

// The stock list's filters: the date range, the level state. The choices
// change the stock controller at once; the list is asked again with
// "Show Result", and "Reset" clears the level state and the dates first.
BottomSheet {
    id: sheet
    objectName: "stockFilterSheet"

    signal applied()

    showTop: false
    initialChildSize: 0.7
    content: Component {
        ColumnLayout {
            spacing: 8
            Label {
                Layout.margins: 12
                text: qsTr("Filter")
                font.pixelSize: 20
                font.bold: true
            }
            DateFieldWidget {
                objectName: "stockFilterStart"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTr("Date start")
                name: "dateOfCreation"
                date: StockController.dateStart
                firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                lastDate: new Date(Date.now() + 730 * 86400000)
                onChanged: value => {
                    StockController.filterByDate = true
                    StockController.dateStart = value
                }
            }
            DateFieldWidget {
                objectName: "stockFilterEnd"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTr("Date end")
                name: "dateOfCreation"
                date: StockController.dateEnd
                firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                lastDate: new Date(Date.now() + 1095 * 86400000)
                onChanged: value => {
                    StockController.filterByDate = true
                    StockController.dateEnd = value
                }
            }
            Label {
                Layout.leftMargin: 12
                text: qsTr("Stock level")
            }
            ComboBox {
                id: level
                objectName: "stockFilterLevel"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                textRole: "text"
                valueRole: "value"
                model: [
                    { "text": qsTr("All"), "value": "" },
                    { "text": qsTr("Low in stock"), "value": "LOW" },
                    { "text": qsTr("Out of stock"), "value": "OUT" },
                    { "text": qsTr("Normal stock"), "value": "IN" }
                ]
                Component.onCompleted: level.currentIndex = level.indexOfValue(StockController.levelStatus)
                onActivated: StockController.levelStatus = level.currentValue
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                Button {
                    objectName: "stockFilterReset"
                    Layout.fillWidth: true
                    text: qsTr("Reset")
                    onClicked: {
                        sheet.close()
                        StockController.levelStatus = ""
                        StockController.filterByDate = false
                        sheet.applied()
                    }
                }
                Button {
                    objectName: "stockFilterApply"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Show Result")
                    onClicked: {
                        sheet.close()
                        sheet.applied()
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The filter sheet of the customers' and the suppliers' lists: the date
// range (a choice turns it on) and the status drop-down of the kind's
// status table; "Show Result" and "Reset" say which (the list decides what
// they reload). With `statusSetsFlag`, a status chosen also shows the
// status chip.
FilterSheet {
    id: sheet

    required property PartnerController partners
    // The kind's status table (rows of "id", "label" and a colour).
    property var statuses: []
    property bool statusSetsFlag: false
    readonly property date earliest: new Date(new Date().getFullYear() - 50, 0, 1)

    body: Component {
        ColumnLayout {
            id: bodyRoot
            spacing: 8
            DateFieldWidget {
                objectName: sheet.namePrefix + "DateStart"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTr("Date start")
                name: "dateOfCreation"
                date: sheet.partners.dateStart
                firstDate: sheet.earliest
                lastDate: new Date()
                onChanged: value => {
                    sheet.partners.filterByDate = true
                    sheet.partners.dateStart = value
                }
            }
            DateFieldWidget {
                objectName: sheet.namePrefix + "DateEnd"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTr("Date end")
                name: "dateOfCreation"
                date: sheet.partners.dateEnd
                firstDate: sheet.earliest
                lastDate: new Date()
                onChanged: value => {
                    sheet.partners.filterByDate = true
                    sheet.partners.dateEnd = value
                }
            }
            PlainComboBox {
                id: status
                objectName: sheet.namePrefix + "Status"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                model: sheet.statuses.map(row => ({ "id": Number(row.id), "label": String(row.label) }))
                textRole: "label"
                valueRole: "id"
                displayText: qsTr("Status") + ": " + status.currentText
                Component.onCompleted: status.currentIndex = status.indexOfValue(sheet.partners.statusFilter)
                onActivated: {
                    if (sheet.statusSetsFlag)
                        sheet.partners.filterByStatus = true
                    sheet.partners.statusFilter = Number(status.currentValue)
                }
                delegate: ItemDelegate {
                    id: statusRow
                    required property var modelData
                    required property int index
                    width: status.width
                    contentItem: Label {
                        textFormat: Text.PlainText
                        text: String(statusRow.modelData.label)
                        color: sheet.partners.statusColor(Number(statusRow.modelData.id))
                    }
                    highlighted: status.highlightedIndex === statusRow.index
                }
            }
        }
    }
}

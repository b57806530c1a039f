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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    body: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property PartnerFilters host: sheet as PartnerFilters // qmllint disable unqualified
            spacing: 8
            DateFieldWidget {
                objectName: bodyRoot.host.namePrefix + "DateStart"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTr("Date start")
                name: "dateOfCreation"
                date: bodyRoot.host.partners.dateStart
                firstDate: bodyRoot.host.earliest
                lastDate: new Date()
                onChanged: value => {
                    sheet.partners.filterByDate = true
                    sheet.partners.dateStart = value
                }
            }
            DateFieldWidget {
                objectName: bodyRoot.host.namePrefix + "DateEnd"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTr("Date end")
                name: "dateOfCreation"
                date: bodyRoot.host.partners.dateEnd
                firstDate: bodyRoot.host.earliest
                lastDate: new Date()
                onChanged: value => {
                    sheet.partners.filterByDate = true
                    sheet.partners.dateEnd = value
                }
            }
            ComboBox {
                id: status
                objectName: bodyRoot.host.namePrefix + "Status"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                model: bodyRoot.host.statuses.map(row => ({ "id": Number(row.id), "label": String(row.label) }))
                textRole: "label"
                valueRole: "id"
                displayText: qsTr("Status") + ": " + status.currentText
                Component.onCompleted: status.currentIndex = status.indexOfValue(bodyRoot.host.partners.statusFilter)
                onActivated: {
                    if (bodyRoot.host.statusSetsFlag)
                        sheet.partners.filterByStatus = true // qmllint disable unqualified
                    sheet.partners.statusFilter = Number(status.currentValue)
                }
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                delegate: ItemDelegate {
                    id: statusRow
                    required property var modelData
                    required property int index
                    width: status.width // qmllint disable unqualified
                    contentItem: Label {
                        text: String(statusRow.modelData.label)
                        color: sheet.partners.statusColor(Number(statusRow.modelData.id)) // qmllint disable unqualified
                    }
                    highlighted: status.highlightedIndex === statusRow.index // qmllint disable unqualified
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// An expense's card: its category, reference, amount and date; once
// unfolded its photos, description, staff, and the cancel, validation and
// edit buttons as its status and the rights allow.
ExpandableCard {
    id: card
    objectName: "expenseCard"

    required property expense record

    signal cancelAsked(expense record)
    signal stepAsked(expense record)
    signal editAsked(expense record)

    title: ExpenseController.categoryName(card.record)
    subtitle: (card.record.reference_number.length > 0 ? qsTr("Ref: #") + card.record.reference_number + "\n" : "")
              + ExpenseController.dateText(card.record)
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: ExpenseController.amountText(card.record)

    details: Component {
        ColumnLayout {
            id: bodyRoot
            spacing: 6
            Flow {
                Layout.fillWidth: true
                spacing: 6
                visible: DataController.showImages && ExpenseController.photoUrls(card.record).length > 0
                Repeater {
                    model: DataController.showImages ? ExpenseController.photoUrls(card.record) : []
                    delegate: ImageWidget {
                        required property var modelData
                        width: 100
                        height: 100
                        url: String(modelData)
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                objectName: "expenseDescription"
                Layout.fillWidth: true
                visible: card.record.description.length > 0
                text: card.record.description
                wrapMode: Text.Wrap
                font.weight: Font.Medium
                background: Rectangle {
                    color: Qt.rgba(0.68, 0.85, 0.9, 0.2)
                }
            }
            Repeater {
                model: [
                    { "label": qsTr("Reference"), "value": card.record.reference_number, "color": "" },
                    { "label": qsTr("Expense Amount"), "value": ExpenseController.amountText(card.record), "color": "" },
                    { "label": qsTr("Status"), "value": card.record.getStatusText(), "color": card.record.getStatusColor() },
                    { "label": qsTr("Created By"), "value": ExpenseController.personName(card.record, "creator"), "color": "" },
                    { "label": qsTr("Validated By"), "value": ExpenseController.personName(card.record, "validator"), "color": "" },
                    { "label": qsTr("Invalidated By"), "value": ExpenseController.personName(card.record, "rejector"), "color": "" }
                ]
                delegate: RowLayout {
                    id: row
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    visible: row.index < 3 || String(row.modelData.value).length > 0
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: String(row.modelData.label)
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: String(row.modelData.value)
                        font.bold: true
                        // A status in its own colour, made to read on the card.
                        color: String(row.modelData.color).length > 0
                               ? Themes.ink(String(row.modelData.color), Material.theme === Material.Dark) : Material.foreground
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Button {
                    objectName: "expenseCancel"
                    Layout.fillWidth: true
                    visible: ExpenseController.canCancel(card.record)
                    text: qsTr("Cancel")
                    Material.foreground: Themes.look(Material.theme === Material.Dark).danger
                    onClicked: card.cancelAsked(card.record)
                }
                Button {
                    objectName: "expenseStep"
                    Layout.fillWidth: true
                    visible: ExpenseController.canStep(card.record)
                    highlighted: true
                    text: card.record.getActionText()
                    onClicked: card.stepAsked(card.record)
                }
            }
            Button {
                objectName: "expenseEdit"
                visible: ExpenseController.canEdit(card.record)
                text: qsTr("Edit")
                onClicked: card.editAsked(card.record)
            }
        }
    }
}

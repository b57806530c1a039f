pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// What every workflow list's filter sheet holds: the two date fields, then
// the list's pickers in its order (its controller's `pickers`). A date
// chosen turns the date range on, the other date as it was; each choice
// goes straight into the list's controller. Object names start with
// namePrefix: "<prefix>FilterStart", "<prefix>FilterEnd", and the pickers'
// own (WorkflowFilterPicker).
ColumnLayout {
    id: choices

    required property string namePrefix
    // The list's controller: dateStart, dateEnd, filterByDate, pickers and
    // what the pickers use.
    required property var controller
    // The status table: rows of id, label and colour.
    required property var statusTable
    // The shop whose records the pickers offer.
    property int shopId: 0
    // The wide layout's pickers.
    property bool wide: false

    // Days from 1 January of the year 18,250 days back, up to today.
    readonly property date firstDay: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 10
        DateFieldWidget {
            objectName: choices.namePrefix + "FilterStart"
            Layout.fillWidth: true
            name: "dateOfCreation"
            label: qsTr("Date start")
            date: choices.controller.dateStart
            firstDate: choices.firstDay
            lastDate: new Date()
            onChanged: value => {
                choices.controller.dateStart = value
                choices.controller.filterByDate = true
            }
        }
        DateFieldWidget {
            objectName: choices.namePrefix + "FilterEnd"
            Layout.fillWidth: true
            name: "dateOfCreation"
            label: qsTr("Date end")
            date: choices.controller.dateEnd
            firstDate: choices.firstDay
            lastDate: new Date()
            onChanged: value => {
                choices.controller.dateEnd = value
                choices.controller.filterByDate = true
            }
        }
    }
    // The pickers sit in a Column, not in this layout: the sheet is made
    // while closed, and when the window is widened or narrowed the pickers
    // are swapped (wide); a Qt 6.4 layout there keeps the swapped-out ones
    // in its arrangement and places them, deleted, at the next resize.
    Column {
        id: pickers
        Layout.fillWidth: true
        visible: shownPickers.count > 0
        spacing: choices.spacing
        Repeater {
            id: shownPickers
            model: choices.controller.pickers(choices.shopId, choices.wide)
            delegate: WorkflowFilterPicker {
                id: delegateRoot
                required property pickerRow modelData
                x: 12
                width: pickers.width - 24
                namePrefix: choices.namePrefix
                controller: choices.controller
                picker: modelData
                shopId: choices.shopId
                wide: choices.wide
                statusTable: choices.statusTable
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The status boxes are made by a view, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// The choices the returns and deliveries filter sheets share: the date
// range, shown once "Filter by date" is on, and the statuses. Each choice
// goes straight into the list's controller. Object names start with
// namePrefix: "<prefix>FilterByDate", "<prefix>FilterStart",
// "<prefix>FilterEnd", "<prefix>Status_<id>".
ColumnLayout {
    id: choices

    required property string namePrefix
    // The list's controller: filterByDate, dateStart, dateEnd, statuses and
    // toggleStatus(id).
    required property var controller
    // The status table: rows of id and label.
    required property var statusTable
    // The staff filters the sheet offers, in order: rows of the filter's
    // key, and the tile's title and hint with nothing chosen.
    property var staffFilters: []
    // The shop whose staff the staff pickers offer.
    property int shopId: 0

    spacing: 8

    Switch {
        objectName: choices.namePrefix + "FilterByDate"
        Layout.leftMargin: 12
        text: qsTr("Filter by date")
        checked: choices.controller.filterByDate
        onToggled: choices.controller.filterByDate = checked
    }
    RowLayout {
        visible: choices.controller.filterByDate
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        DateFieldWidget {
            objectName: choices.namePrefix + "FilterStart"
            Layout.fillWidth: true
            label: qsTr("Start date")
            date: choices.controller.dateStart
            onChanged: value => choices.controller.dateStart = value
        }
        DateFieldWidget {
            objectName: choices.namePrefix + "FilterEnd"
            Layout.fillWidth: true
            label: qsTr("End date")
            date: choices.controller.dateEnd
            onChanged: value => choices.controller.dateEnd = value
        }
    }
    Label {
        Layout.leftMargin: 12
        text: qsTr("Statuses")
        font.bold: true
    }
    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 6
        Repeater {
            model: choices.statusTable
            delegate: CheckBox {
                id: tile
                required property var modelData
                objectName: choices.namePrefix + "Status_" + tile.modelData.id
                text: String(tile.modelData.label)
                checked: choices.controller.statuses.indexOf(Number(tile.modelData.id)) >= 0
                onToggled: choices.controller.toggleStatus(Number(tile.modelData.id))
            }
        }
    }
    Repeater {
        model: choices.staffFilters
        delegate: WorkflowStaffPicker {
            required property var modelData
            Layout.fillWidth: true
            namePrefix: choices.namePrefix
            controller: choices.controller
            shopId: choices.shopId
            key: modelData.key
            emptyTitle: modelData.title
            emptyHint: modelData.hint
        }
    }
}

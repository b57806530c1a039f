import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The sheet's content is made by a loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

// The returns filter sheet: the date range and the statuses. The choices go
// straight into the returns controller; "Show Result" and "Reset" reload the
// list (applied).
Item {
    id: filters

    signal applied()

    function open() {
        sheet.open()
    }

    BottomSheet {
        id: sheet
        objectName: "returnFilterSheet"
        initialChildSize: 0.7
        showTop: false
        content: Component {
            ColumnLayout {
                spacing: 8

                Label {
                    Layout.margins: 12
                    text: qsTr("Filter")
                    font.pixelSize: 20
                    font.bold: true
                }
                Switch {
                    objectName: "returnFilterByDate"
                    Layout.leftMargin: 12
                    text: qsTr("Filter by date")
                    checked: ReturnController.filterByDate
                    onToggled: ReturnController.filterByDate = checked
                }
                RowLayout {
                    visible: ReturnController.filterByDate
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    DateFieldWidget {
                        objectName: "returnFilterStart"
                        Layout.fillWidth: true
                        label: qsTr("Start date")
                        date: ReturnController.dateStart
                        onChanged: value => ReturnController.dateStart = value
                    }
                    DateFieldWidget {
                        objectName: "returnFilterEnd"
                        Layout.fillWidth: true
                        label: qsTr("End date")
                        date: ReturnController.dateEnd
                        onChanged: value => ReturnController.dateEnd = value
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
                        model: SettingController.returnStatuses
                        delegate: CheckBox {
                            id: tile
                            required property var modelData
                            objectName: "returnStatus_" + tile.modelData.id
                            text: String(tile.modelData.label)
                            checked: ReturnController.statuses.indexOf(Number(tile.modelData.id)) >= 0
                            onToggled: ReturnController.toggleStatus(Number(tile.modelData.id))
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Button {
                        objectName: "returnFilterReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: {
                            sheet.close()
                            ReturnController.resetFilters()
                            filters.applied()
                        }
                    }
                    Button {
                        objectName: "returnFilterApply"
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Show Result")
                        onClicked: {
                            sheet.close()
                            filters.applied()
                        }
                    }
                }
            }
        }
    }
}

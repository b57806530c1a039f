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

// The deliveries filter sheet: the date range, the statuses, and the shop's
// cities and quarters with their delivery counts. The choices go straight
// into the deliveries controller; "Show Result" and "Reset" reload the list
// (applied).
Item {
    id: filters

    required property int shopId

    signal applied()

    function open() {
        DeliveryController.loadPlaces(filters.shopId)
        sheet.open()
    }

    BottomSheet {
        id: sheet
        objectName: "deliveryFilterSheet"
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
                    objectName: "deliveryFilterByDate"
                    Layout.leftMargin: 12
                    text: qsTr("Filter by date")
                    checked: DeliveryController.filterByDate
                    onToggled: DeliveryController.filterByDate = checked
                }
                RowLayout {
                    visible: DeliveryController.filterByDate
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    DateFieldWidget {
                        objectName: "deliveryFilterStart"
                        Layout.fillWidth: true
                        label: qsTr("Start date")
                        date: DeliveryController.dateStart
                        onChanged: value => DeliveryController.dateStart = value
                    }
                    DateFieldWidget {
                        objectName: "deliveryFilterEnd"
                        Layout.fillWidth: true
                        label: qsTr("End date")
                        date: DeliveryController.dateEnd
                        onChanged: value => DeliveryController.dateEnd = value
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
                        model: SettingController.deliveryStatuses
                        delegate: CheckBox {
                            id: tile
                            required property var modelData
                            objectName: "deliveryStatus_" + tile.modelData.id
                            text: String(tile.modelData.label)
                            checked: DeliveryController.statuses.indexOf(Number(tile.modelData.id)) >= 0
                            onToggled: DeliveryController.toggleStatus(Number(tile.modelData.id))
                        }
                    }
                }
                PlaceChoices {
                    title: qsTr("Cities")
                    kind: "cities"
                    places: DeliveryController.cities
                }
                PlaceChoices {
                    title: qsTr("Quarters")
                    kind: "quarters"
                    places: DeliveryController.quarters
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Button {
                        objectName: "deliveryFilterReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: {
                            sheet.close()
                            DeliveryController.resetFilters(filters.shopId)
                            filters.applied()
                        }
                    }
                    Button {
                        objectName: "deliveryFilterApply"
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

    // The shop's places of one kind, each with its delivery count; a tap
    // chooses it or gives it up.
    component PlaceChoices: ColumnLayout {
        id: choices
        property string title: ""
        property string kind: ""
        property var places: []
        readonly property var chosen: DeliveryController.chips
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        visible: choices.places.length > 0
        Label {
            text: choices.title
            font.bold: true
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: choices.places
                delegate: CheckBox {
                    id: place
                    required property filterChoice modelData
                    objectName: "deliveryPlace_" + choices.kind + "_" + place.modelData.id
                    text: place.modelData.label
                    checked: choices.chosen.some(c => c.kind === choices.kind && c.index === place.modelData.id)
                    onToggled: DeliveryController.toggleFilter(choices.kind, place.modelData.id, place.modelData.id,
                                                               place.modelData.label)
                }
            }
        }
    }
}

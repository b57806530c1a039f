import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The deliveries filter sheet: the date range, the statuses, the creator,
// processor and delivery agent, and the shop's cities and quarters with their delivery counts. The choices go straight
// into the deliveries controller; "Show Result" and "Reset" reload the list
// (applied).
FilterSheet {
    id: filters

    required property int shopId

    signal applied()

    function openWithPlaces() {
        DeliveryController.loadPlaces(filters.shopId)
        filters.open()
    }

    namePrefix: "delivery"
    initialChildSize: 0.7
    onResetClicked: {
        DeliveryController.resetFilters(filters.shopId)
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: ColumnLayout {
        spacing: 8
        WorkflowFilterChoices {
            Layout.fillWidth: true
            namePrefix: "delivery"
            controller: DeliveryController
            statusTable: SettingController.deliveryStatuses
            shopId: filters.shopId
            staffFilters: [
                { "key": "creators", "title": qsTr("Select a creator"), "hint": qsTr("Tap here to select a creator") },
                { "key": "processors", "title": qsTr("Select a processor"), "hint": qsTr("Tap here to select a processors") },
                { "key": "delivery_agents", "title": qsTr("Select a delivery agent"),
                    "hint": qsTr("Tap here to select a delivery agent") }
            ]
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

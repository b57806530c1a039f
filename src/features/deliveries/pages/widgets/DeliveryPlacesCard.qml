pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// "Deliveries Cities" or "Deliveries Quarters": the shop's places with
// their delivery counts as chips in a row that scrolls sideways, a chosen
// place's chip highlighted; a tap chooses the place or gives it up and the
// list reloads (toggled). "See All" opens the places page by page from the
// server under the list's filters, where a tap does the same.
// Object names: "<name>" for the card, "<name>_chip_<id>", "<name>SeeAll",
// "<name>Picker" and "<name>Choice_<row>".
Pane {
    id: card

    // "cities" or "quarters".
    required property string kind
    required property int shopId
    readonly property var places: card.kind === "quarters" ? DeliveryController.quarters : DeliveryController.cities

    signal toggled()

    visible: card.places.length > 0
    padding: 8
    // A layout that hides the card (the window widened) takes its picker
    // with it.
    onVisibleChanged: {
        if (!card.visible)
            picker.close()
    }
    Material.elevation: 1

    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.kind === "quarters" ? qsTr("Deliveries Quarters") : qsTr("Deliveries Cities")
                font.bold: true
            }
            ToolButton {
                objectName: card.objectName + "SeeAll"
                text: qsTr("See All")
                Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                onClicked: picker.open()
            }
        }
        ListView {
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: card.places
            delegate: Button {
                id: place
                required property filterChoice modelData
                objectName: card.objectName + "_chip_" + place.modelData.id
                flat: !chosen
                readonly property bool chosen: DeliveryController.chips.length >= 0
                                               && DeliveryController.placeChosen(card.kind, place.modelData)
                Material.background: chosen ? Qt.rgba(0.53, 0.81, 0.98, 0.4) : "transparent"
                text: Helpers.asLabel(place.modelData.label + "(" + place.modelData.detail + ")")
                onClicked: {
                    DeliveryController.togglePlace(card.kind, place.modelData)
                    card.toggled()
                }
            }
        }
    }

    Popup {
        id: picker
        objectName: card.objectName + "Picker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 360, 520)
        height: Math.min(parent ? parent.height - 64 : 480, 600)
        modal: true
        BoundLoader {
            anchors.fill: parent
            active: picker.visible
            sourceComponent: SelectTilesWidget {
                kind: card.kind === "quarters" ? "quarter" : "city"
                searchPath: card.kind === "quarters" ? "/quarters" : "/cities"
                query: DeliveryController.placesQuery(card.shopId)
                showLoadMore: true
                listHeight: picker.height * 0.8
                onDecoded: rows => DeliveryController.keepPlaces(card.kind, rows)
                itemBuilder: Component {
                    ItemDelegate {
                        id: row
                        required property var record
                        required property int index
                        property bool selected: false
                        objectName: card.objectName + "Choice_" + row.index
                        // Read, not drawn: the content item draws the name.
                        text: Helpers.asLabel(String(row.record.name))
                        highlighted: DeliveryController.chips.length >= 0 && DeliveryController.placeChosen(card.kind, row.record)
                        Material.accent: Material.Blue
                        contentItem: RowLayout {
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    textFormat: Text.PlainText
                                    text: String(row.record.name)
                                    font.bold: true
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    text: String(row.record.code)
                                    opacity: 0.7
                                }
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: String(row.record.deliveriesCount)
                            }
                        }
                        onClicked: {
                            DeliveryController.togglePlace(card.kind, row.record)
                            card.toggled()
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// The shop's address row; editors open its settings: the address typed (while
// the shop has no position), the country (which sets the currency and the
// time zone), the city of that country and the market zone of that city.
ColumnLayout {
    id: addressRow
    // The parts the component bodies below reach through their host.
    readonly property BottomSheet citySheetObject: citySheet
    readonly property BottomSheet zoneSheetObject: zoneSheet
    objectName: "shopAddressRow"

    required property ShopSettings settings

    spacing: 0

    SettingsRow {
        objectName: "shopAddress"
        Layout.fillWidth: true
        glyph: "📍"
        title: qsTr("Address")
        subtitle: addressRow.settings.addressText + "\n" + addressRow.settings.placeText
        arrow: addressRow.settings.editor
        onClicked: if (addressRow.settings.editor) addressSheet.open()
    }

    BottomSheet {
        id: addressSheet
        objectName: "shopAddressSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                width: parent ? parent.width : 0
                spacing: 24
                LocationWidget {
                    objectName: "shopAddressLocation"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    titleText: qsTr("Address")
                    dense: false
                    showIcon: false
                    canEdit: addressRow.settings.editor
                    hasAddress: addressRow.settings.shop.address.length > 0
                    autoLoad: addressRow.settings.editor && addressRow.settings.shop.address.length === 0
                    address: addressRow.settings.placeMap()
                    onPosition: point => addressRow.settings.setPosition(Number(point.latitude), Number(point.longitude))
                    onAddressPicked: (point, place, removed) =>
                        addressRow.settings.takePlace(Number(point.latitude), Number(point.longitude), place, removed)
                }
                TextArea {
                    objectName: "shopAddressText"
                    visible: !addressRow.settings.hasPosition
                    Layout.fillWidth: true
                    Layout.margins: 12
                    placeholderText: qsTr("Address")
                    wrapMode: TextEdit.Wrap
                    text: addressRow.settings.shop.address
                    onTextChanged: if (activeFocus) addressRow.settings.setAddress(text)
                }
                CountryFieldWidget {
                    objectName: "shopAddressCountry"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    country: addressRow.settings.country
                    onChanged: chosen => addressRow.settings.chooseCountry(chosen)
                }
                SettingsRow {
                    objectName: "shopAddressCity"
                    visible: addressRow.settings.hasCountry
                    Layout.fillWidth: true
                    title: qsTr("City")
                    subtitle: addressRow.settings.cityName || qsTr("Tap to select a city")
                    onClicked: addressRow.citySheetObject.open()
                }
                SettingsRow {
                    objectName: "shopAddressZone"
                    visible: addressRow.settings.hasCity
                    Layout.fillWidth: true
                    title: qsTr("Market zone")
                    subtitle: addressRow.settings.zoneName || qsTr("Tap to select a zone")
                    onClicked: addressRow.zoneSheetObject.open()
                }
            }
        }
    }

    BottomSheet {
        id: citySheet
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: citySheet.visible
                sourceComponent: ColumnLayout {
                    Label {
                        text: qsTr("Choose a city")
                        font.bold: true
                        font.pixelSize: 18
                        Layout.margins: 12
                    }
                    SelectTilesWidget {
                        Layout.fillWidth: true
                        kind: "city"
                        searchPath: "/cities"
                        query: ({ "country": String(addressRow.settings.country.code) })
                        listHeight: addressRow.citySheetObject.screenHeight * 0.65
                        itemBuilder: Component {
                            ItemDelegate {
                                required property city record
                                required property int index
                                property bool selected: false
                                text: Helpers.asLabel(record.name + "\n" + record.code)
                                onClicked: {
                                    addressRow.settings.chooseCity(record)
                                    citySheet.close()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: zoneSheet
        objectName: "shopAddressZoneSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: zoneSheet.visible
                sourceComponent: ColumnLayout {
                    Label {
                        text: qsTr("Choose a market zone")
                        font.bold: true
                        font.pixelSize: 18
                        Layout.margins: 12
                    }
                    SelectTilesWidget {
                        objectName: "shopAddressZonePicker"
                        Layout.fillWidth: true
                        kind: "zone"
                        searchPath: "/zones"
                        query: ({ "city": String(addressRow.settings.cityId) })
                        listHeight: addressRow.zoneSheetObject.screenHeight * 0.65
                        itemBuilder: Component {
                            ItemDelegate {
                                required property zone record
                                required property int index
                                property bool selected: false
                                objectName: "shopAddressZoneRow" + index
                                width: ListView.view ? ListView.view.width : implicitWidth
                                text: Helpers.asLabel(record.name + "\n" + record.code)
                                onClicked: {
                                    addressRow.settings.chooseZone(record)
                                    zoneSheet.close()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            ColumnLayout {
                id: bodyRoot
                readonly property ShopAddressRow host: addressRow as ShopAddressRow // qmllint disable unqualified
                width: parent ? parent.width : 0
                spacing: 24
                LocationWidget {
                    objectName: "shopAddressLocation"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    titleText: qsTr("Address")
                    dense: false
                    showIcon: false
                    canEdit: bodyRoot.host.settings.editor
                    hasAddress: bodyRoot.host.settings.shop.address.length > 0
                    autoLoad: bodyRoot.host.settings.editor && bodyRoot.host.settings.shop.address.length === 0
                    address: bodyRoot.host.settings.placeMap()
                    onPosition: point => addressRow.settings.setPosition(Number(point.latitude), Number(point.longitude))
                    onAddressPicked: (point, place, removed) =>
                        addressRow.settings.takePlace(Number(point.latitude), Number(point.longitude), place, removed)
                }
                TextArea {
                    objectName: "shopAddressText"
                    visible: !bodyRoot.host.settings.hasPosition
                    Layout.fillWidth: true
                    Layout.margins: 12
                    placeholderText: qsTr("Address")
                    wrapMode: TextEdit.Wrap
                    text: bodyRoot.host.settings.shop.address
                    onTextChanged: if (activeFocus) bodyRoot.host.settings.setAddress(text)
                }
                CountryFieldWidget {
                    objectName: "shopAddressCountry"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    country: bodyRoot.host.settings.country
                    onChanged: chosen => addressRow.settings.chooseCountry(chosen)
                }
                SettingsRow {
                    objectName: "shopAddressCity"
                    visible: bodyRoot.host.settings.hasCountry
                    Layout.fillWidth: true
                    title: qsTr("City")
                    subtitle: bodyRoot.host.settings.cityName || qsTr("Tap to select a city")
                    onClicked: bodyRoot.host.citySheetObject.open()
                }
                SettingsRow {
                    objectName: "shopAddressZone"
                    visible: bodyRoot.host.settings.hasCity
                    Layout.fillWidth: true
                    title: qsTr("Market zone")
                    subtitle: bodyRoot.host.settings.zoneName || qsTr("Tap to select a zone")
                    onClicked: bodyRoot.host.zoneSheetObject.open()
                }
            }
        }
    }

    BottomSheet {
        id: citySheet
        showTop: false
        initialChildSize: 0.9
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: citySheet.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: ColumnLayout {
                    id: sourceComponentRoot
                    readonly property ShopAddressRow host: addressRow as ShopAddressRow // qmllint disable unqualified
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
                        query: ({ "country": String(sourceComponentRoot.host.settings.country.code) })
                        listHeight: sourceComponentRoot.host.citySheetObject.screenHeight * 0.65
                        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                        // linter cannot follow the file's ids in here: those lines switch it off.
                        itemBuilder: Component {
                            ItemDelegate {
                                required property city record
                                required property int index
                                property bool selected: false
                                text: Helpers.asLabel(record.name + "\n" + record.code)
                                onClicked: {
                                    addressRow.settings.chooseCity(record) // qmllint disable unqualified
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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: zoneSheet.visible // qmllint disable unqualified
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: ColumnLayout {
                    id: sourceComponentRoot1
                    readonly property ShopAddressRow host: addressRow as ShopAddressRow // qmllint disable unqualified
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
                        query: ({ "city": String(sourceComponentRoot1.host.settings.cityId) })
                        listHeight: sourceComponentRoot1.host.zoneSheetObject.screenHeight * 0.65
                        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                        // linter cannot follow the file's ids in here: those lines switch it off.
                        itemBuilder: Component {
                            ItemDelegate {
                                required property zone record
                                required property int index
                                property bool selected: false
                                objectName: "shopAddressZoneRow" + index
                                width: ListView.view ? ListView.view.width : implicitWidth
                                text: Helpers.asLabel(record.name + "\n" + record.code)
                                onClicked: {
                                    addressRow.settings.chooseZone(record) // qmllint disable unqualified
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

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// Where a shop is: the place field (the device's position, a place picked
// on the map), the address typed while no position is known, the country,
// then the city once a country is chosen and the market zone once a city
// is.
ColumnLayout {
    id: fields
    objectName: "shopPlaceFields"

    required property ShopWizard wizard
    // The place field looks for the device's position as soon as it shows.
    property bool autoLoad: true

    spacing: 24

    LocationWidget {
        objectName: "shopLocationField"
        Layout.fillWidth: true
        titleText: qsTr("Address")
        dense: false
        showIcon: false
        canEdit: fields.wizard.canEdit
        hasAddress: fields.wizard.shop.address !== ""
        autoLoad: fields.autoLoad && fields.wizard.shop.address === "" && fields.wizard.canEdit
        address: fields.wizard.startingPlace()
        onPosition: point => fields.wizard.setPosition(Number(point.latitude), Number(point.longitude))
        onAddressPicked: (point, place, removed) => fields.wizard.placeFound(Number(point.latitude),
                                                                             Number(point.longitude), place)
    }
    TextFieldWidget {
        objectName: "shopAddressField"
        Layout.fillWidth: true
        visible: fields.wizard.latitude === 0
        label: qsTr("Address")
        name: "address"
        maxLines: 3
        initialValue: fields.wizard.shop.address
        onChanged: text => fields.wizard.setAddress(text)
    }
    CountryFieldWidget {
        objectName: "shopCountryField"
        Layout.fillWidth: true
        country: fields.wizard.country
        onChanged: country => fields.wizard.chooseCountry(country)
    }
    BottomWidget {
        id: cityTile
        objectName: "shopCityTile"
        Layout.fillWidth: true
        visible: fields.wizard.hasCountry
        draggable: true
        initialSize: 0.9
        ShopTileRow {
            width: cityTile.width
            title: qsTr("City")
            subtitle: fields.wizard.hasCity ? fields.wizard.cityName : qsTr("Tap to select a city")
        }
        sheet: Component {
            ColumnLayout {
                spacing: 12
                HeadingLarge {
                    Layout.leftMargin: 16
                    text: qsTr("Choose a city")
                }
                SelectTilesWidget {
                    objectName: "shopCityPicker"
                    Layout.fillWidth: true
                    kind: "city"
                    searchPath: "/cities"
                    query: ({ "country": fields.wizard.country.code })
                    listHeight: (cityTile.Window.window ? cityTile.Window.window.height : 800) * 0.65
                    selectedItems: fields.wizard.hasCity ? [fields.wizard.city] : []
                    itemBuilder: Component {
                        ItemDelegate {
                            required property city record
                            required property int index
                            property bool selected: false
                            objectName: "shopCityRow" + index
                            width: ListView.view ? ListView.view.width : implicitWidth
                            text: Helpers.asLabel(record.name + "\n" + record.code)
                            onClicked: {
                                fields.wizard.chooseCity(record)
                                cityTile.close()
                            }
                        }
                    }
                }
            }
        }
    }
    BottomWidget {
        id: zoneTile
        objectName: "shopZoneTile"
        Layout.fillWidth: true
        visible: fields.wizard.hasCity
        draggable: true
        initialSize: 0.9
        ShopTileRow {
            width: zoneTile.width
            title: qsTr("Market zone")
            subtitle: fields.wizard.hasZone ? fields.wizard.zoneName : qsTr("Tap to select a zone")
        }
        sheet: Component {
            ColumnLayout {
                spacing: 12
                HeadingLarge {
                    Layout.leftMargin: 16
                    text: qsTr("Choose a market zone")
                }
                SelectTilesWidget {
                    objectName: "shopZonePicker"
                    Layout.fillWidth: true
                    kind: "zone"
                    searchPath: "/zones"
                    query: ({ "city": String(fields.wizard.city.cityId) })
                    listHeight: (zoneTile.Window.window ? zoneTile.Window.window.height : 800) * 0.65
                    selectedItems: fields.wizard.hasZone ? [fields.wizard.zone] : []
                    itemBuilder: Component {
                        ItemDelegate {
                            required property zone record
                            required property int index
                            property bool selected: false
                            objectName: "shopZoneRow" + index
                            width: ListView.view ? ListView.view.width : implicitWidth
                            text: Helpers.asLabel(record.name + "\n" + record.code)
                            onClicked: {
                                fields.wizard.chooseZone(record)
                                zoneTile.close()
                            }
                        }
                    }
                }
            }
        }
    }
}

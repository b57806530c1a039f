pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The country of a form: a row "Country" with the chosen country's name.
// When enabled, a tap opens a sheet holding a picker of the countries: the
// program's own list of them, grown from "/countries" (every country the
// picker brings in joins the program's list, also when nothing is picked),
// searchable by name, code or dialling code; a tap on one gives it to
// `changed` and closes the sheet. The chosen country is whatever the caller
// passes back in `country` (an empty one, without a name, for none).
ItemDelegate {
    id: field
    objectName: "countryField"
    Accessible.name: qsTr("Country")

    property country country
    signal changed(country country)

    readonly property bool hasCountry: country.name !== ""
    readonly property alias sheet: sheet

    function isChosen(c) {
        return hasCountry && c && c.id === country.id
    }
    // The picker's rows: the program's countries as typed values, and the
    // rows of the server's pages, which join the program's list as they come.
    readonly property var countries: LocationController.countries
    function choose(c) {
        if (!enabled)
            return
        changed(LocationController.countryById(c.id))
        sheet.close()
    }
    function openSheet() {
        if (!enabled)
            return
        // Made at each opening, so that the picker asks the server only then.
        sheet.content = pickerSheet
        sheet.open()
    }

    // The row stays readable when disabled; only the tap and the chevron go.
    focusPolicy: Qt.NoFocus
    leftPadding: 0
    rightPadding: 0
    onClicked: openSheet()

    contentItem: RowLayout {
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "countryTitle"
                text: qsTr("Country")
                font.pixelSize: 16
                color: field.Material.foreground
            }
            Label {
                textFormat: Text.PlainText
                objectName: "countrySubtitle"
                Layout.fillWidth: true
                text: field.hasCountry ? field.country.name : qsTr("Select a country")
                elide: Text.ElideRight
                color: field.Material.secondaryTextColor
            }
        }
        Icon {
            objectName: "countryChevron"
            visible: field.enabled
            name: "forward"
            size: 20
            color: field.Material.secondaryTextColor
        }
    }

    BottomSheet {
        id: sheet
        objectName: "countrySheet"
        showTop: false
        initialChildSize: 0.9
        onClosed: content = null
    }

    Component {
        id: pickerSheet
        SelectTilesWidget {
            objectName: "countryPicker"
            width: parent ? parent.width : 0
            kind: "country"
            searchPath: "/countries"
            searchLabel: qsTr("Search countries...")
            listHeight: field.sheet.screenHeight * 0.95
            items: field.countries
            selectedItems: field.hasCountry ? [field.country] : []
            onDecoded: rows => LocationController.addCountries(rows)
            itemBuilder: Component {
                ItemDelegate {
                    id: countryRow
                    required property var record
                    required property int index
                    property bool selected: false
                    objectName: "country_" + record.id
                    Accessible.name: countryRow.record.name || ""
                    readonly property bool chosen: field.isChosen(record)
                    highlighted: chosen
                    contentItem: ColumnLayout {
                        spacing: 2
                        Label {
                            textFormat: Text.PlainText
                            text: countryRow.record.name || ""
                            color: countryRow.chosen ? Themes.primary : field.Material.foreground
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: (countryRow.record.code || "") + ", " + (countryRow.record.currency || "")
                            color: countryRow.chosen ? Themes.primary : field.Material.secondaryTextColor
                            font.pixelSize: 12
                        }
                    }
                    onClicked: field.choose(record)
                }
            }
        }
    }
}

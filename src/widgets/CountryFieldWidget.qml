import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The country of a form: a row "Country" with the chosen country's name.
// When enabled, a tap opens a sheet of the countries known to the server,
// searchable by name, code or dialling code; a tap on one gives it to
// `changed` and closes the sheet. The chosen country is whatever the caller
// passes back in `country` (a country's JSON map, or null).
ItemDelegate {
    id: field
    objectName: "countryField"

    property var country: null
    signal changed(var country)

    readonly property bool hasCountry: country !== null && country !== undefined
                                       && country.name !== undefined && country.name !== null
    readonly property alias sheet: sheet

    function isChosen(c) {
        return hasCountry && c && c.id === country.id
    }
    // The countries as JSON maps, read untyped.
    readonly property var countries: CountryChoices.countries
    // The countries the sheet shows for `search`.
    function shown(search) {
        return countries.filter(c => CountryChoices.matches(c, search))
    }
    function choose(c) {
        if (!enabled)
            return
        changed(c)
        sheet.close()
    }
    function openSheet() {
        if (!enabled)
            return
        sheet.open()
        // The list starts with what the program knows and adds the server's first page.
        CountryChoices.load("")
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
        content: Component {
            ColumnLayout {
                width: parent ? parent.width : 0
                spacing: 8
                TextField {
                    id: search
                    objectName: "countrySearch"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    placeholderText: qsTr("Search countries...")
                    // Typing filters what is held; submitting also asks the server.
                    onAccepted: CountryChoices.load(text)
                }
                ListView {
                    id: list
                    objectName: "countryList"
                    Layout.fillWidth: true
                    implicitHeight: sheet.screenHeight * 0.95
                    clip: true
                    model: field.shown(search.text)
                    delegate: ItemDelegate {
                        id: countryRow
                        required property var modelData
                        objectName: "country_" + modelData.id
                        readonly property bool chosen: field.isChosen(modelData)
                        width: ListView.view.width
                        highlighted: chosen
                        contentItem: ColumnLayout {
                            spacing: 2
                            Label {
                                text: countryRow.modelData.name || ""
                                color: countryRow.chosen ? Themes.primary : field.Material.foreground
                            }
                            Label {
                                text: (countryRow.modelData.code || "") + ", " + (countryRow.modelData.currency || "")
                                color: countryRow.chosen ? Themes.primary : field.Material.secondaryTextColor
                                font.pixelSize: 12
                            }
                        }
                        onClicked: field.choose(modelData)
                    }
                    footer: Button {
                        objectName: "countryLoadMore"
                        visible: CountryChoices.canLoadMore
                        enabled: !CountryChoices.loading
                        flat: true
                        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                        text: qsTr("Load more")
                        onClicked: CountryChoices.load(search.text)
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        running: CountryChoices.loading
                        visible: running
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The frame of the search screens: the query field in the bar between the
// back button and the screen's actions (a clear button first), and a body
// that shows the suggestions while the query is edited and the results once
// it is submitted or the screen shows them. The results are made anew each
// time they are shown, so a screen's results start their search when made.
Page {
    id: screen

    // The route's parameters, when the router gives them.
    property var params: ({})
    // The field's text.
    property alias query: field.text
    property string fieldLabel: qsTr("Search")
    // Actions after the clear button.
    property alias actions: moreActions.data
    property Component suggestions: null
    property Component results: null
    // The route asks for results at once (a section, a text): the
    // suggestions are never made. Made and then taken away while their
    // lists still built their rows, they left those rows half made.
    property bool resultsFirst: false
    readonly property bool showingResults: body.showing
    readonly property Item resultsItem: resultsLoader.item as Item
    // For the controls' object names: "<prefix>Field", "<prefix>Clear"…
    property string prefix: "search"

    // The back button; the screen says where it goes.
    signal back()
    // The clear button, once the query is emptied.
    signal cleared()

    // The query set from outside (a chip, a scanned code).
    function setQuery(text: string) {
        field.text = text
    }
    function showResults() {
        body.showing = true
        body.run += 1
    }
    // Back to the page that opened the screen (home when none did).
    function leave() {
        if (Router.depth > 1)
            Shell.back()
        else
            Shell.offAll("/")
    }
    function showSuggestions() {
        body.showing = false
    }
    // The results' frame leaves the outer columns of a wide window empty,
    // in these proportions of side, middle, side (tablet, desktop).
    function middleWidth(width: real, tabletParts: var, desktopParts: var): real {
        const parts = width >= 1200 ? desktopParts : width >= 600 ? tabletParts : [0, 1, 0]
        return width * parts[1] / (parts[0] + parts[1] + parts[2])
    }

    QtObject {
        id: body
        property bool showing: screen.resultsFirst
        property int run: 0
    }
    // Only the start follows `resultsFirst`.
    Component.onCompleted: body.showing = screen.resultsFirst

    header: ToolBar {
        Material.background: screen.Material.backgroundColor
        Material.foreground: screen.Material.foreground
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                objectName: screen.prefix + "Back"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: screen.Material.foreground
                }
                onClicked: screen.back()
            }
            TextField {
                id: field
                objectName: screen.prefix + "Field"
                Layout.fillWidth: true
                placeholderText: screen.fieldLabel
                onTextEdited: body.showing = false
                onAccepted: screen.showResults()
            }
            ToolButton {
                objectName: screen.prefix + "Clear"
                Accessible.name: qsTr("Clear")
                contentItem: Icon {
                    name: "close"
                    color: screen.Material.foreground
                }
                onClicked: {
                    field.text = ""
                    screen.cleared()
                }
            }
            Row {
                id: moreActions
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    BoundLoader {
        objectName: screen.prefix + "Suggestions"
        anchors.fill: parent
        active: !body.showing
        sourceComponent: screen.suggestions
    }
    BoundLoader {
        id: resultsLoader
        objectName: screen.prefix + "Results"
        anchors.fill: parent
        visible: body.showing
        active: false
        sourceComponent: screen.results
        Connections {
            target: body
            function onRunChanged() {
                resultsLoader.active = false
                resultsLoader.active = true
            }
        }
    }
}

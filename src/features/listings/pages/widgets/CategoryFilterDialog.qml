pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Tiles
import Quorvel.Widgets

// The searchable multiple-choice filter dialog over categories: a search
// field over the entries, one check row per entry (labelled by `labelOf`, kept by
// `matches` for the typed text), a count of the chosen entries, and "All",
// "Reset" and "Apply". `applied` hands the choice over; the dialog closes.
Dialog {
    id: dialog
    objectName: "categoryFilterDialog"

    property var items: []
    property var selection: []
    property var labelOf: item => String(item)
    property var matches: (item, query) => dialog.labelOf(item).toLowerCase().indexOf(query.toLowerCase()) >= 0
    property string query: ""
    readonly property var shown: dialog.items.filter(item => dialog.query === "" || dialog.matches(item, dialog.query))

    signal applied(var chosen)

    function has(item) {
        const key = TileRules.categoryId(item)
        return dialog.selection.some(s => TileRules.categoryId(s) === key)
    }
    function toggle(item) {
        const key = TileRules.categoryId(item)
        dialog.selection = dialog.has(item) ? dialog.selection.filter(s => TileRules.categoryId(s) !== key)
                                            : dialog.selection.concat([item])
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 480) : 320
    height: parent ? parent.height * 0.8 : 480
    modal: true
    padding: 8

    header: TextField {
        objectName: "categoryFilterSearch"
        placeholderText: qsTr("Search here...")
        onTextChanged: dialog.query = text
    }
    contentItem: ListView {
        objectName: "categoryFilterList"
        clip: true
        model: dialog.shown
        delegate: CheckDelegate {
            required property var modelData
            objectName: "categoryFilterEntry"
            width: ListView.view.width
            // The caller sets the labelling function as a property; the linter wants a method.
            text: Helpers.asLabel(dialog.labelOf(modelData)) // qmllint disable type
            checked: dialog.selection.length >= 0 && dialog.has(modelData)
            onClicked: dialog.toggle(modelData)
        }
    }
    footer: RowLayout {
        spacing: 4
        Label {
            textFormat: Text.PlainText
            Layout.leftMargin: 12
            Layout.fillWidth: true
            objectName: "categoryFilterCount"
            text: dialog.selection.length + " " + qsTr("selected items")
        }
        Button {
            objectName: "categoryFilterAll"
            flat: true
            text: qsTr("All")
            onClicked: dialog.selection = dialog.items.slice()
        }
        Button {
            objectName: "categoryFilterReset"
            flat: true
            text: qsTr("Reset")
            onClicked: dialog.selection = []
        }
        Button {
            objectName: "categoryFilterApply"
            text: qsTr("Apply")
            onClicked: {
                dialog.applied(dialog.selection)
                dialog.close()
            }
        }
    }
}

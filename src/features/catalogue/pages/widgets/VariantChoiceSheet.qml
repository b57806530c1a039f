pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// A searchable single-choice list in a bottom sheet, for the attribute and
// feature pickers. `rowsFor(term)` gives the rows ("id", "name", "selected")
// that match the typed text; `revision` is raised by the owner when its rows
// change. A tap on a row closes the sheet and tells `chosen(id)`.
BottomSheet {
    id: sheet

    property var rowsFor: null
    property int revision: 0
    property string term: ""
    property real listHeight: 0.8

    signal chosen(real id)

    showTop: false
    initialChildSize: sheet.listHeight
    onAboutToShow: sheet.term = ""

    content: Component {
        ColumnLayout {
            width: sheet.width
            spacing: 0
            TextField {
                objectName: "choiceSearch"
                Layout.fillWidth: true
                Layout.margins: 12
                placeholderText: qsTr("Search...")
                text: sheet.term
                onTextEdited: sheet.term = text
            }
            Column {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    // The owner sets the rows' function as a property; the linter wants a method.
                    model: sheet.revision >= 0 && sheet.rowsFor ? sheet.rowsFor(sheet.term) : [] // qmllint disable type
                    ItemDelegate {
                        required property var modelData
                        objectName: "choice_" + modelData.name
                        width: parent ? parent.width : 0
                        highlighted: modelData.selected
                        text: Helpers.asLabel(modelData.name)
                        onClicked: {
                            const id = modelData.id
                            sheet.close()
                            sheet.chosen(id)
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import Quorvel.Printing
import QtQuick.Controls
import QtQuick.Layouts

// The printer templates of the page's group: a search box over their names,
// one tile per template, and "Load more" while the server has further pages.
ColumnLayout {
    id: picker

    required property PrintConfigurationModel model
    property real listHeight: 400

    signal picked(string code)

    spacing: 8

    TextField {
        objectName: "templateSearch"
        placeholderText: qsTr("Search...")
        text: picker.model.search
        onTextEdited: picker.model.search = text
        Layout.fillWidth: true
    }
    ListView {
        id: list
        objectName: "templateList"
        clip: true
        model: picker.model.templates
        implicitHeight: picker.listHeight
        Layout.fillWidth: true
        Layout.preferredHeight: picker.listHeight
        // Unbound (Qt 6.4's views cannot build the list's header bound), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            objectName: "template_" + index
            width: ListView.view.width
            text: modelData.name
            onClicked: picker.picked(modelData.code) // qmllint disable unqualified
        }
        // Unbound (Qt 6.4's views cannot build the list's header bound), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        footer: Button {
            objectName: "templatesLoadMore"
            visible: picker.model.canLoadMore // qmllint disable unqualified
            height: visible ? implicitHeight : 0
            text: qsTr("Load more")
            flat: true
            onClicked: picker.model.loadMore() // qmllint disable unqualified
        }
    }
}

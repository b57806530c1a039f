import QtQuick
import Quorvel.Printing
import QtQuick.Controls
import QtQuick.Layouts

// The delegates are made by the view, unbound to this file.
// qmllint disable unqualified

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
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            objectName: "template_" + index
            width: ListView.view.width
            text: modelData.name
            onClicked: picker.picked(modelData.code)
        }
        footer: Button {
            objectName: "templatesLoadMore"
            visible: picker.model.canLoadMore
            height: visible ? implicitHeight : 0
            text: qsTr("Load more")
            flat: true
            onClicked: picker.model.loadMore()
        }
    }
}

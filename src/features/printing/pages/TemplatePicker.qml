pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Printing
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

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
            id: templateRow
            required property var modelData
            required property int index
            objectName: "template_" + templateRow.index
            width: list.width
            text: Helpers.asLabel(templateRow.modelData.name)
            onClicked: picker.picked(templateRow.modelData.code)
        }
        footer: listFoot.view
        ViewPart {
            id: listFoot
            part: Button {
                objectName: "templatesLoadMore"
                visible: picker.model.canLoadMore
                height: visible ? implicitHeight : 0
                text: qsTr("Load more")
                flat: true
                onClicked: picker.model.loadMore()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The picker of the user's own collections that the product details open to
// choose the collections a product belongs to. The choice lives in
// CollectionController; leaving the page (back or "Select") hands it back.
Page {
    id: page
    objectName: "myCollectionsPage"

    function leave() {
        CollectionController.finishSelection()
        Router.back()
    }

    Component.onCompleted: {
        if (!CollectionController.loadingMyCollections)
            CollectionController.loadMyCollections()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "myCollectionsBack"
                icon.name: "go-previous"
                text: qsTr("Back")
                display: AbstractButton.IconOnly
                onClicked: page.leave()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Collections")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "newCollectionButton"
                text: qsTr("Collections")
                highlighted: true
                onClicked: Router.to("/collections/0")
            }
        }
    }

    // The person's collections, searched by title; a tap chooses or lets go.
    FilterWidget {
        id: rows
        objectName: "myCollectionsList"
        anchors.fill: parent
        searchLabel: qsTr("Search...")
        items: CollectionController.myCollections.values
        selectedItems: CollectionController.selectedCollections
        itemBuilder: Component {
            ItemDelegate {
                id: row
                property var modelData
                property int index
                // Read, not drawn: the content item draws the title.
                text: Helpers.asLabel(row.modelData.title)
                readonly property bool chosen: CollectionController.selectedCollections.length >= 0
                    && CollectionController.chosen(row.modelData)
                objectName: "myCollectionRow"
                height: 56
                highlighted: row.chosen
                onClicked: CollectionController.toggleSelected(row.modelData)
                contentItem: RowLayout {
                    spacing: 12
                    // A picture on the row: the row takes the tap.
                    ImageWidgetNoEvent {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        url: row.modelData.getThumbnailUrl()
                        borderRadius: 5
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.modelData.title
                        elide: Text.ElideRight
                    }
                    CheckBox {
                        checked: row.chosen
                        enabled: false
                    }
                }
            }
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: CollectionController.loadingMyCollections
            visible: running
        }
    }

    footer: Pane {
        Button {
            objectName: "selectCollectionsButton"
            width: parent.width
            flat: false
            text: Helpers.asLabel(Translator.fillText(qsTr("Select (@count)"), { count: CollectionController.selectedCollections.length }))
            onClicked: page.leave()
        }
    }
}

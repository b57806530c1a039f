import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The rows are made by the list view, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// The picker of the user's own collections that the product details open to
// choose the collections a product belongs to. The choice lives in
// CollectionController; leaving the page (back or "Select") hands it back.
Page {
    id: page
    objectName: "myCollectionsPage"

    property string term: ""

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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TextField {
            objectName: "myCollectionsSearch"
            Layout.fillWidth: true
            Layout.margins: 8
            placeholderText: qsTr("Search...")
            onTextChanged: page.term = text.toLowerCase()
        }

        ListView {
            id: rows
            objectName: "myCollectionsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: CollectionController.myCollections
            delegate: ItemDelegate {
                id: row
                required property collection record
                readonly property bool chosen: CollectionController.selectedCollections.length >= 0
                    && CollectionController.chosen(row.record)
                objectName: "myCollectionRow"
                width: ListView.view.width
                visible: page.term === "" || row.record.title.toLowerCase().indexOf(page.term) >= 0
                height: visible ? 56 : 0
                highlighted: row.chosen
                onClicked: CollectionController.toggleSelected(row.record)
                contentItem: RowLayout {
                    spacing: 12
                    ImageWidget {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        url: row.record.getThumbnailUrl()
                        borderRadius: 5
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.record.title
                        elide: Text.ElideRight
                    }
                    CheckBox {
                        checked: row.chosen
                        enabled: false
                    }
                }
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: CollectionController.loadingMyCollections
                visible: running
            }
        }
    }

    footer: Pane {
        Button {
            objectName: "selectCollectionsButton"
            width: parent.width
            flat: false
            text: Translator.fillText(qsTr("Select (@count)"), { count: CollectionController.selectedCollections.length })
            onClicked: page.leave()
        }
    }
}

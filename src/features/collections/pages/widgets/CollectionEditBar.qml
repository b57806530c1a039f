pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The collection's edit bar, for those who may edit it: the status, Save,
// the product picker, a new product from pictures and the menu with delete,
// publish and "View shop".
// An unsaved collection says it must be saved before products go in.
Pane {
    id: bar
    objectName: "collectionEditBar"

    property collection record
    readonly property bool saved: CollectionController.collectionId > 0
    readonly property bool mayEdit: CollectionController.canEdit(bar.record)

    signal pickRequested()

    PublishDialog {
        id: publishAsk
        objectName: "collectionPublishDialog"
        kind: "collection"
        published: CollectionController.collectionPublished
        onContinued: {
            publishAsk.close()
            CollectionController.togglePublished()
        }
    }

    visible: bar.record.canEdit()
    padding: 12

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Label {
            objectName: "saveFirstBanner"
            visible: !bar.saved
            Layout.fillWidth: true
            padding: 12
            color: Themes.look(Material.theme === Material.Dark).danger
            text: qsTr("Save to start adding products")
            background: Rectangle { color: Qt.rgba(1, 0.75, 0, 0.2) }
        }
        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Status") }
            Item { Layout.fillWidth: true }
            Label {
                textFormat: Text.PlainText
                objectName: "collectionStatus"
                text: bar.record.getStatusText()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "saveCollectionButton"
                text: qsTr("Save")
                enabled: !CollectionController.loadingCollection
                onClicked: CollectionController.saveCollection()
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "collectionPickerButton"
                visible: bar.mayEdit && bar.saved
                text: qsTr("Products")
                display: AbstractButton.IconOnly
                contentItem: Icon {
                    name: "list"
                    color: Themes.primary
                }
                onClicked: bar.pickRequested()
            }
            // A product made from pictures, of the collection's shop, goes
            // into the collection once its form saved it.
            NewProductFromImageWidget {
                objectName: "collectionNewProductFromImage"
                visible: bar.mayEdit && bar.saved
                Layout.leftMargin: 20
                Layout.rightMargin: 12
                shop: CollectionViews.shopOf(bar.record)
                collection: bar.record
                collectionTakes: true
                color: Themes.primary
            }
            ToolButton {
                objectName: "collectionMenuButton"
                visible: bar.mayEdit
                text: qsTr("More")
                display: AbstractButton.IconOnly
                contentItem: Icon {
                    name: "moreVert"
                    color: Themes.primary
                }
                onClicked: menu.open()
                Menu {
                    id: menu
                    CollectionDeleteWidget {
                        objectName: "deleteCollectionEntry"
                        visible: bar.saved
                        height: visible ? implicitHeight : 0
                        width: parent ? parent.width : implicitWidth
                        collection: bar.record
                        onClicked: menu.close()
                    }
                    MenuItem {
                        objectName: "publishCollectionEntry"
                        visible: bar.saved
                        height: visible ? implicitHeight : 0
                        text: CollectionController.collectionPublished ? qsTr("Unpublish") : qsTr("Publish")
                        // Asked first, as everywhere a collection is published.
                        onTriggered: publishAsk.open()
                    }
                    MenuItem {
                        objectName: "viewShopEntry"
                        visible: CollectionController.collectionShopId > 0
                        height: visible ? implicitHeight : 0
                        text: qsTr("View shop")
                        onTriggered: Router.to("/shops/" + CollectionController.collectionShopId)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.Widgets

// One collection, shown, made or edited: a buyer's wish list or a shop's
// bundle. The route names it ("collectionId", 0 or none for a new one; "uid"
// for one kept on this machine; "shopId" for a new one of a shop). Its
// state is CollectionController's current collection; nothing reaches the
// server before Save but the product toggles, publishing and deleting.
Page {
    id: page
    objectName: "collectionPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string routeId: String(page.routeParams["collectionId"] || "")
    readonly property string routeShopId: String(page.routeParams["shopId"] || "")
    readonly property string routeUid: String(page.routeParams["uid"] || "")
    readonly property collection current: CollectionController.collection
    readonly property bool saved: CollectionController.collectionId > 0
    readonly property bool wide: page.width >= 1200
    // The collection is on screen only once it is the one asked for: while
    // it comes the page waits, and one that does not come is not found.
    readonly property int openState: CollectionController.openState

    // The page's number among the collection pages made, for the caller
    // waiting on the form: left, it gets no collection from it.
    property int form: 0

    Component.onCompleted: {
        page.form = CollectionController.formOpened()
        CollectionController.open(page.routeId, page.routeShopId, page.routeUid)
    }
    Component.onDestruction: CollectionController.closeForm(page.form)
    // Back on this page after another collection's: this one is made
    // current again, so nothing shown or saved here is the other's.
    StackView.onActivated: {
        if (Number(page.routeId) > 0 && CollectionController.askedId !== Number(page.routeId))
            CollectionController.open(page.routeId, page.routeShopId, page.routeUid)
    }

    Connections {
        target: CollectionController
        function onSaved(record: collection) {
            MessageService.showSuccess(qsTr("Collection saved successfully."))
            const id = CollectionController.idOf(record)
            if (String(id) !== page.routeId)
                Router.off("/collections/" + id + "?" + (page.routeShopId !== "" ? "shopId=" + page.routeShopId : ""))
        }
        function onCollectionDeleted() {
            Router.back()
        }
    }

    SharePopup {
        id: share
        objectName: "collectionSharePage"
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "collectionBack"
                text: qsTr("Back")
                display: AbstractButton.IconOnly
                onClicked: Router.back()
                contentItem: Icon {
                    name: "back"
                    color: "white"
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: page.current.title !== "" ? page.current.title : qsTr("Collection")
                font.pixelSize: 18
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "collectionShare"
                visible: page.saved && page.openState === CollectionController.Shown
                icon.name: "emblem-shared"
                text: qsTr("Share")
                onClicked: share.shareCollection(page.current, false)
            }
        }
    }

    LoadingScreen {
        objectName: "collectionOpening"
        anchors.fill: parent
        visible: page.openState === CollectionController.Opening
    }

    ErrorScreen {
        objectName: "collectionNotFound"
        anchors.fill: parent
        visible: page.openState === CollectionController.NotFound
        title: qsTr("Collection not found")
        message: qsTr("The collection you are trying see could not load. Please try again.")
    }

    GridLayout {
        objectName: "collectionBody"
        anchors.fill: parent
        visible: page.openState === CollectionController.Shown
        columns: page.wide ? 2 : 1
        columnSpacing: 20

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: page.wide ? 4 : 1
            Layout.maximumWidth: page.wide ? page.width * 4 / 17 : page.width
            TabBar {
                id: tabs
                visible: !page.wide
                Layout.fillWidth: true
                TabButton { text: qsTr("Details") }
                TabButton {
                    objectName: "collectionProductsTab"
                    text: qsTr("Products")
                }
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: page.wide ? 0 : tabs.currentIndex
                CollectionForm {
                    editable: CollectionController.canEdit(page.current)
                    record: page.current
                    showShop: !("wishId" in page.routeParams)
                }
                CollectionProductGrid {
                    columns: 2
                }
            }
            CollectionEditBar {
                Layout.fillWidth: true
                record: page.current
                onPickRequested: picker.open()
            }
            // Anybody but its editors buys a priced bundle of a shop here.
            AddToCartButton {
                objectName: "collectionAddToCart"
                visible: !page.current.canEdit() && CollectionController.collectionHasShop && page.current.price > 0
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 8
                shop: CollectionController.collectionShop
                collection: page.current
            }
        }

        CollectionProductGrid {
            visible: page.wide
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 13
            columns: 6
        }
    }

    BusyIndicator {
        objectName: "collectionLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        running: CollectionController.loadingCollection
        visible: running
    }

    CollectionProductPicker {
        id: picker
        shopId: Number(page.routeShopId) || 0
    }
}

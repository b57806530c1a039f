pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One collection's products over the whole window: a wish list's wished
// products, or a bundle's own. Its collection is CollectionController's
// current one (the opener made it so), changed in place. Those who may edit
// it rename it, fill it with the picker, take a product out by a long press
// on its card, change its photos, publish or delete it; everyone sees the
// products, the photos, chat, share and the price, and a buyer the buy
// button of a priced bundle. The wish and offer toggles come with the
// wishes screens.
Popup {
    id: view
    objectName: "collectionProducts"

    // The shop the opener names (0: none), for the picker's own listings.
    property double shopId: 0
    // The wish the collection is shown through, if any.
    property wish wish
    property bool hasWish: false

    readonly property collection current: CollectionController.collection
    readonly property double collectionId: CollectionController.collectionId
    readonly property bool saved: collectionId > 0
    readonly property bool editor: CollectionController.canEdit(view.current)
    readonly property bool bundle: CollectionController.collectionHasShop
    // Set by the photo manager; the sheet's close then saves.
    property bool photosChanged: false

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    onClosed: view.destroy()

    background: Rectangle { color: "#263238" }

    CustomGridsWidget {
        objectName: "collectionProductsGrid"
        anchors.fill: parent
        kind: "product"
        title: view.current.title
        items: CollectionController.collectionProducts
        // The server is asked only when the collection holds nothing here.
        autoLoad: CollectionController.collectionProducts.length === 0 && view.saved
        searchPath: view.saved ? "/v3/collections_products" : ""
        query: ({ "collection": String(view.collectionId), "ids": JSON.stringify([view.collectionId]) })
        matchOn: ["title", "description", "price"]
        crossAxisCount: 3
        aspectRatio: 0.5
        mainAxisSpacing: 16
        crossAxisSpacing: 16
        pinTitle: view.editor
        pinSearch: !view.editor

        actions: Component {
            Row {
                spacing: 4
                visible: view.editor
                ToolButton {
                    objectName: "renameCollectionButton"
                    text: qsTr("Rename")
                    display: AbstractButton.IconOnly
                    icon.name: "document-edit"
                    onClicked: {
                        nameField.text = view.current.title
                        renameDialog.open()
                    }
                    contentItem: Icon { name: "edit"; color: "white" }
                }
                ToolButton {
                    objectName: "collectionProductsPickerButton"
                    visible: view.saved
                    text: qsTr("Products")
                    display: AbstractButton.IconOnly
                    onClicked: picker.open()
                    contentItem: Icon { name: "plus"; color: "white" }
                }
                // A product made from pictures goes into the collection once
                // its form saved it; this view closes so as not to cover
                // the form.
                NewProductFromImageWidget {
                    objectName: "collectionProductsNewProductFromImage"
                    visible: view.saved
                    anchors.verticalCenter: parent.verticalCenter
                    shop: CollectionViews.shopOf(view.current)
                    collection: view.current
                    collectionTakes: true
                    color: "white"
                    onStarted: view.close()
                }
                ToolButton {
                    objectName: "collectionProductsMenuButton"
                    text: qsTr("More")
                    display: AbstractButton.IconOnly
                    onClicked: menu.open()
                    contentItem: Icon { name: "moreVert"; color: "white" }
                }
            }
        }

        itemBuilder: Component {
            Item {
                id: cell
                property int index
                property product record
                // The card a screen reader reads and presses, named by its
                // product; the press area over it is read as it.
                Accessible.role: Accessible.Button
                Accessible.name: cell.record.title
                Accessible.onPressAction: ListingClicks.productClick(cell, cell.record, view.current)
                ProductCell {
                    anchors.fill: parent
                    pressable: false
                    product: cell.record
                    wish: view.wish
                    hasWish: view.hasWish
                }
                // An editor takes a product out with a long press; a tap opens it.
                MouseArea {
                    objectName: "collectionProductCard"
                    anchors.fill: parent
                    function hold() {
                        if (view.editor)
                            CollectionController.toggleProduct(cell.record)
                    }
                    onClicked: ListingClicks.productClick(cell, cell.record, view.current)
                    onPressAndHold: hold()
                }
            }
        }

        bottomBar: Component {
            Rectangle {
                implicitHeight: 64
                color: Qt.rgba(0, 0, 0, 0.4)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    // The collection's picture: its photos for an editor, the viewer for others.
                    Item {
                        objectName: "collectionPictureButton"
                        implicitWidth: 40
                        implicitHeight: 40
                        readonly property string picture: view.current.getPhotoUrl()
                        ImageWidget {
                            anchors.fill: parent
                            visible: parent.picture !== ""
                            url: parent.picture
                            borderRadius: 8
                            zoomable: !view.editor
                            name: view.editor ? qsTr("Photos") : qsTr("Show the picture")
                            onTapped: if (view.editor) photosSheet.open()
                        }
                        RoundIcon {
                            anchors.centerIn: parent
                            visible: parent.picture === ""
                            iconName: "image"
                            size: 20
                        }
                        MouseArea {
                            anchors.fill: parent
                            visible: view.editor && parent.picture === ""
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Photos")
                            onClicked: photosSheet.open()
                        }
                    }
                    ChatWidget {
                        itemId: view.collectionId
                        itemType: "collection"
                    }
                    ToolButton {
                        objectName: "collectionProductsShare"
                        text: qsTr("Share")
                        display: AbstractButton.IconOnly
                        contentItem: Icon { name: "share"; color: "white" }
                        onClicked: share.shareCollection(view.current, false)
                    }
                    Column {
                        Layout.fillWidth: true
                        Label {
                            textFormat: Text.PlainText
                            objectName: "collectionProductsPrice"
                            anchors.horizontalCenter: parent.horizontalCenter
                            color: "white"
                            font.bold: true
                            text: Helpers.formatPrice(view.current.currencyCode, view.current.getPriceWithReduction())
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: view.current.reduction > 0
                            color: "red"
                            font.strikeout: true
                            font.pixelSize: 11
                            font.weight: Font.Light
                            text: visible ? Helpers.formatPrice(view.current.currencyCode, view.current.price) : " "
                        }
                    }
                    AddToCartButton {
                        objectName: "collectionProductsBuy"
                        visible: !view.editor && view.bundle && view.current.price > 0
                        collection: view.current
                    }
                    ToolButton {
                        objectName: "collectionProductsClose"
                        text: qsTr("Close")
                        display: AbstractButton.IconOnly
                        contentItem: Icon { name: "back"; color: "white" }
                        onClicked: view.close()
                    }
                }
            }
        }
    }

    Menu {
        id: menu
        objectName: "collectionProductsMenu"
        parent: Overlay.overlay
        y: parent ? parent.height - height : 0
        MenuItem {
            objectName: "collectionDetailsEntry"
            visible: view.saved && view.editor
            height: visible ? implicitHeight : 0
            text: qsTr("Details")
            onTriggered: {
                view.close()
                Shell.to("/collections/" + view.collectionId)
            }
        }
        CollectionDeleteWidget {
            id: deleteEntry
            objectName: "collectionProductsDeleteEntry"
            visible: view.saved && view.editor
            height: visible ? implicitHeight : 0
            width: parent ? parent.width : implicitWidth
            collection: view.current
            onClicked: menu.close()
            onDone: view.close()
        }
        MenuItem {
            objectName: "collectionProductsPublishEntry"
            visible: view.saved && view.editor
            height: visible ? implicitHeight : 0
            text: CollectionController.collectionPublished ? qsTr("Unpublish") : qsTr("Publish")
            onTriggered: CollectionController.togglePublished()
        }
        MenuItem {
            objectName: "collectionProductsShopEntry"
            visible: CollectionController.collectionShopId > 0
            height: visible ? implicitHeight : 0
            text: qsTr("View shop")
            onTriggered: {
                view.close()
                Shell.to("/shops/" + CollectionController.collectionShopId)
            }
        }
    }

    // The rename: the typed name becomes the title at once; Save sends it.
    Dialog {
        id: renameDialog
        objectName: "renameCollectionDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(400, parent ? parent.width - 32 : 400)
        modal: true
        title: qsTr("New Wishlist")
        TextField {
            id: nameField
            objectName: "collectionNameField"
            width: parent.width
            placeholderText: qsTr("Wishlist name")
            onTextEdited: CollectionController.editTitle(text)
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "saveCollectionNameButton"
                text: qsTr("Save")
                flat: true
                onClicked: {
                    renameDialog.close()
                    CollectionController.rename(nameField.text)
                }
            }
        }
    }

    BottomSheet {
        id: photosSheet
        objectName: "collectionPhotosSheet"
        showTop: false
        initialChildSize: 0.9
        onClosed: {
            if (view.photosChanged) {
                view.photosChanged = false
                CollectionController.rename(view.current.title)
            }
        }
        content: Component {
            PhotosManagerWidget {
                id: photosManager
                photos: CollectionController.collectionPhotos
                tileWidth: 180
                tileHeight: 180
                canEdit: view.editor
                withVideos: false
                onChanged: {
                    CollectionController.editPhotos(photosManager.manager.photos)
                    view.photosChanged = true
                }
            }
        }
    }

    CollectionProductPicker {
        id: picker
        shopId: view.shopId
    }

    SharePopup {
        id: share
    }
}

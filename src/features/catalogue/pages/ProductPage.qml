pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The route page of one product: loads it (from the current product, the
// cache or the server; id 0 is a new product) and shows its details under a
// header with "New" and "Delete", over a bar that saves, adds photos and
// variants, buys and chats. Pulling the details down loads the product anew.
// A refused load shows the error with a way back.
Page {
    id: page
    objectName: "productPage"

    property var params: ({})
    // A page embedded in a wish has no pull-to-refresh.
    property bool inWish: false
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string productId: String(page.routeParams["productId"] || "")
    readonly property string uid: String(page.routeParams["uid"] || "")
    readonly property product current: ProductController.product
    readonly property ProductDetails details: detailsPage.details
    readonly property bool editable: page.details.owner
    // A refresh keeps the product on screen; only the first load hides it.
    property bool refreshing: false
    readonly property bool showsProduct: ProductController.loadError.length === 0
        && (!ProductController.productLoading || page.refreshing)

    Component.onCompleted: {
        if (page.productId.length > 0)
            ProductController.open(page.productId, false, page.uid)
    }

    Connections {
        target: ProductController
        function onProductDeleted() { Router.back() }
        function onChanged() {
            if (!ProductController.productLoading)
                page.refreshing = false
        }
    }

    function refresh() {
        if (page.inWish || page.productId.length === 0 || ProductController.productLoading)
            return
        page.refreshing = true
        ProductController.open(page.productId, true, page.uid)
    }

    header: ToolBar {
        height: 56
        RowLayout {
            anchors.fill: parent
            spacing: 4
            ToolButton {
                objectName: "productBack"
                text: "‹"
                Accessible.name: qsTr("Back")
                font.pixelSize: 22
                onClicked: Router.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Product")
                elide: Text.ElideRight
                font.bold: true
            }
            Button {
                objectName: "newButton"
                visible: page.details.productId >= 1 && page.editable
                flat: true
                text: qsTr("New")
                onClicked: Router.off(ProductController.startNewProduct())
            }
            Button {
                objectName: "deleteButton"
                visible: page.details.productId >= 1 && page.editable
                text: qsTr("Delete")
                // Red on the light look; on the dark look's bar, whose blue
                // shows through the button, neither red nor white reads: the
                // button is the dark red there, its word white.
                Material.foreground: Material.theme === Material.Dark ? "white" : Themes.ink(Material.color(Material.Red), false)
                Material.background: Material.theme === Material.Dark ? Themes.light.danger : undefined
                onClicked: page.confirmDelete()
            }
        }
    }

    BusyIndicator {
        objectName: "productLoading"
        anchors.centerIn: parent
        running: ProductController.productLoading && !page.refreshing
        visible: running
    }

    ColumnLayout {
        objectName: "productError"
        anchors.centerIn: parent
        visible: !page.showsProduct && !ProductController.productLoading
        Label { textFormat: Text.PlainText; text: ProductController.loadError; Layout.alignment: Qt.AlignHCenter }
        Button {
            objectName: "errorBack"
            text: qsTr("Go back")
            Layout.alignment: Qt.AlignHCenter
            onClicked: Router.back()
        }
    }

    Flickable {
        id: scroller
        objectName: "productScroller"
        anchors.fill: parent
        visible: page.showsProduct
        contentWidth: width
        contentHeight: detailsPage.implicitHeight
        clip: true
        boundsBehavior: page.inWish ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}

        ProductDetailsPage {
            id: detailsPage
            width: scroller.width
            inSheet: false
            wishId: String(page.routeParams["wishId"] || "")
        }

        PullToRefresh {
            flickable: scroller
            enabled: !page.inWish
            busy: ProductController.productLoading
            onRefreshRequested: page.refresh()
        }
    }

    BusyIndicator {
        objectName: "listLoading"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32
        height: 32
        running: ProductController.loading
        visible: running
    }

    // The action bar: saving, photos and variants for whoever may edit the
    // product; buying and chatting for a shop's product.
    footer: Pane {
        objectName: "productActionBar"
        visible: page.showsProduct && (page.editable || page.details.shopId > 0)
        height: visible ? implicitHeight : 0
        padding: 8
        leftPadding: 16
        rightPadding: 16
        Material.elevation: 6

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8
            SaveProductWidget {
                visible: page.editable
                // Twice the width of the other entries.
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                onSaved: (record, created) => {
                    // A first save replaces the new product's page with the saved one's.
                    if (created)
                        Router.off("/products/" + page.details.productId)
                }
            }
            ToolButton {
                objectName: "barPhotosButton"
                Accessible.name: qsTr("Photos")
                visible: page.editable
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // The icon keeps its size in a widened button.
                contentItem: Item {
                    implicitWidth: 24
                    implicitHeight: 24
                    Icon { anchors.centerIn: parent; name: "camera"; color: Themes.primary; size: 24 }
                }
                onClicked: detailsPage.openPhotos()
            }
            ToolButton {
                objectName: "barVariantsButton"
                Accessible.name: qsTr("Edit")
                visible: page.editable && page.details.hasShop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // The icon keeps its size in a widened button.
                contentItem: Item {
                    implicitWidth: 24
                    implicitHeight: 24
                    Icon { anchors.centerIn: parent; name: "edit"; color: Themes.primary; size: 24 }
                }
                onClicked: detailsPage.openVariants()
            }
            AddToCartButton {
                objectName: "barBuyButton"
                visible: page.details.shopId > 0
                // Beside the owner's buttons, as wide as it reads ("J'achette"
                // was wider than its share of a phone's bar); for a buyer,
                // the bar's width.
                Layout.fillWidth: !page.editable
                Layout.preferredWidth: page.editable ? implicitWidth : 1
                shop: page.details.shop
                product: page.current
                type: "button"
            }
            ChatWidget {
                objectName: "barChatButton"
                visible: !page.editable && page.details.shopId > 0
                itemId: page.details.productId
                itemType: "product"
            }
        }
    }

    // Made when a delete is first asked.
    BoundLoader {
        id: confirmHolder
        active: false
        sourceComponent: Dialog {
            id: confirm
            objectName: "confirmDelete"
            parent: page.contentItem
            anchors.centerIn: parent
            modal: true
            title: qsTr("Confirm delete")
            Label { text: qsTr("Are you sure to delete?") }
            footer: Row {
                layoutDirection: Qt.RightToLeft
                padding: 8
                spacing: 8
                Button { objectName: "confirmButton"; text: qsTr("Confirm"); onClicked: confirm.accept() }
                Button { text: qsTr("Cancel"); flat: true; onClicked: confirm.reject() }
            }
            onAccepted: ProductController.removeProduct(page.details.productId)
        }
    }
    function confirmDelete() {
        confirmHolder.active = true
        const dialog = confirmHolder.item as Dialog
        dialog.open()
    }
}

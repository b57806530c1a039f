import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// One product: the stage (photos with the texts, prices, badges and actions
// over them) and the detail list. In the quick-view sheet and on phones one
// column, the list only when the product carries its shop; on tablets and
// desktops the stage and the list side by side. Whoever may edit the product
// edits it in place: every value opens its editor in a sheet, and each edit
// shows at once on the stage, in the list and in the product lists.
Item {
    id: page
    objectName: "productDetailsPage"

    property bool inSheet: false
    property string wishId: ""
    property double collectionId: 0
    // The product the page was opened with (the current product then).
    property product pageProduct: ProductController.product

    readonly property ProductDetails details: model
    readonly property real screenHeight: page.Window.height > 0 ? page.Window.height : 844
    // A tab bar's height, doubled for the owner or a shop's product.
    readonly property real reservedTop: 48 * (model.owner || model.shopId > 0 ? 2 : 1)
    readonly property real scrollHeight: page.screenHeight - page.reservedTop
    readonly property bool phone: page.width < 600
    readonly property bool desktop: page.width >= 1200
    readonly property bool column: page.inSheet || page.phone
    readonly property real stageHeight: page.inSheet ? 350 : page.scrollHeight

    // The sheet or page is to close (before a copy).
    signal closeRequested()

    implicitHeight: page.column ? stage.height + (listBox.visible ? page.listHeight : 0) : page.stageHeight
    readonly property real listHeight: listLoader.item ? listLoader.implicitHeight : 0
    property bool listAsked: false

    ProductDetails {
        id: model
        controller: ProductController
    }

    // After the first frame: the categories of the product's shop.
    Timer {
        id: firstFrame
        interval: 0
        running: true
        onTriggered: model.loadCategories(model.shopId)
    }

    // Flex weights of the row layouts: empty, stage, list, empty.
    readonly property var weights: page.desktop ? [2, 2, 2, 2] : page.width >= 1000 ? [1, 2, 2, 1] : [0, 2, 2, 0]
    readonly property real unit: page.width / (page.weights[0] + page.weights[1] + page.weights[2] + page.weights[3])

    ProductStage {
        id: stage
        details: model
        inSheet: page.inSheet
        wishId: page.wishId
        collectionId: page.collectionId
        x: page.column ? 0 : page.unit * page.weights[0]
        y: 0
        width: page.column ? page.width : page.unit * page.weights[1]
        height: page.stageHeight
        onPhotosRequested: photosSheet.open()
        onVariantsRequested: page.openVariants()
    }

    Flickable {
        id: listBox
        objectName: "detailListBox"
        visible: page.column ? model.hasShop : true
        x: page.column ? 0 : stage.x + stage.width
        y: page.column ? stage.height : 0
        width: page.column ? page.width : page.unit * page.weights[2]
        height: page.column ? page.listHeight : page.scrollHeight
        contentHeight: page.listHeight
        interactive: !page.column
        clip: !page.column
        boundsBehavior: Flickable.StopAtBounds

        // Made once the stage is on screen: on a phone the list is below it,
        // and making both at once held the page's first frame back.
        Loader {
            id: listLoader
            objectName: "detailListLoader"
            width: listBox.width
        }
        // The list follows the product the page was opened with.
        Binding {
            target: listLoader.item
            property: "pageProduct"
            value: page.pageProduct
            when: listLoader.status === Loader.Ready
        }
    }
    Connections {
        target: page.Window.window
        enabled: !page.listAsked
        function onFrameSwapped() {
            listAfterFirstFrame.start()
        }
    }
    // From the event loop, not inside the swap's signal.
    Timer {
        id: listAfterFirstFrame
        interval: 0
        onTriggered: {
            page.listAsked = true
            listLoader.setSource("qrc:/Quorvel/Products/details/ProductDetailList.qml",
                                 { "details": model, "pageProduct": page.pageProduct, "host": page })
        }
    }

    // The product page's bar opens the same photo manager and variants page.
    function openPhotos() {
        photosSheet.open()
    }
    function openVariants() {
        variantsHolder.active = true
        const popup = variantsHolder.item as Popup
        popup.open()
    }

    function leave() {
        page.closeRequested()
        if (!page.inSheet)
            Router.back()
    }

    // The photo manager of the quick-view sheet's add-photo button.
    LazySheet {
        id: photosSheet
        sheet: Component { ProductPhotosManager {} }
    }

    // The variants page over the product; its saves and deletes go into the
    // current product (and its listing here). Made at its first opening.
    BoundLoader {
        id: variantsHolder
        active: false
        sourceComponent: Popup {
            id: variantsPopup
            objectName: "variantsPopup"
            parent: Overlay.overlay
            x: 0
            y: 0
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            modal: true
            closePolicy: Popup.CloseOnEscape
            contentItem: BoundLoader {
                active: variantsPopup.visible
                // Unbound, as the file is (the photo sheet's bound component, dropped by the
                // sheet's bound loader, ran its photo grid's bindings as it went), the linter
                // cannot follow the file's ids in here: that line switches it off.
                sourceComponent: ProductVariantsPage {
                    product: ProductController.product
                    onChanged: v => ProductController.keepVariant(v)
                    onDeleted: v => ProductController.dropVariant(v)
                    onCloseRequested: variantsPopup.close() // qmllint disable unqualified
                }
            }
        }
    }
    // qmllint enable unqualified
}

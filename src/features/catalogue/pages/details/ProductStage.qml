pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Ai
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The first section of the details page: the product's photos and videos in
// a carousel with its texts, prices, badges and actions laid over them. For
// the owner every value is also the way into its editor.
Item {
    id: stage
    objectName: "productStage"

    property bool inSheet: false
    property string wishId: ""
    property double collectionId: 0
    required property ProductDetails details
    readonly property product current: stage.details.product
    readonly property bool owner: stage.details.owner
    readonly property bool saved: stage.details.productId >= 1
    readonly property bool shopProduct: stage.details.shopId !== 0
    readonly property real screenWidth: stage.width

    signal photosRequested()
    signal variantsRequested()

    clip: true

    // 1. The photos.
    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    Image {
        objectName: "stagePlaceholder"
        anchors.fill: parent
        visible: stage.details.slides.length === 0
        source: DrawnImages.asset
        fillMode: Image.PreserveAspectCrop
    }
    ListView {
        id: carousel
        objectName: "stageCarousel"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        boundsBehavior: Flickable.StopAtBounds
        model: stage.details.slides
        onCurrentIndexChanged: if (ProductController.photoIndex !== currentIndex) ProductController.photoIndex = currentIndex
        delegate: Item {
            id: slide
            required property var modelData
            required property int index
            width: carousel.width
            height: carousel.height
            clip: true
            // Both pictures of a slide are read at the slide's width, never
            // at the photo's own (a camera's photo is tens of megapixels).
            // Only the width is given: with both, this Qt reads the picture
            // to cover the box, as the cropped backdrop wants, and the fitted
            // picture shares that read.
            Image {
                anchors.fill: parent
                source: slide.modelData.source
                sourceSize.width: slide.width
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.9) }
                    GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.7) }
                    GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.9) }
                }
            }
            BoundLoader {
                anchors.centerIn: parent
                width: parent.width
                active: slide.modelData.videoUrl.length > 0
                sourceComponent: Video { photo: slide.modelData.media }
            }
            Image {
                objectName: "slidePicture_" + slide.index
                visible: slide.modelData.videoUrl.length === 0
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                source: slide.modelData.source
                sourceSize.width: slide.width
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Show the picture")
                    enabled: slide.modelData.network
                    onClicked: {
                        if (stage.inSheet)
                            Router.to("/products/" + stage.details.productId + "?&collectionId="
                                      + (stage.collectionId > 0 ? stage.collectionId : "null"))
                        else
                            stage.openViewer(slide.index)
                    }
                }
            }
        }
    }

    // 2. The text block.
    Rectangle {
        id: textBlock
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 14
        // Above the sheet's photo and variant buttons.
        anchors.bottomMargin: stage.inSheet ? 72 : 10
        width: stage.screenWidth * 0.8
        height: texts.implicitHeight + 16
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.38)

        ColumnLayout {
            id: texts
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            spacing: 4

            // "Generate content" for whoever may edit a product of the
            // current shop, off the quick-view sheet: what it finds is saved
            // for that shop.
            BoundLoader {
                objectName: "productsFinderHolder"
                active: !stage.inSheet && stage.owner && stage.current.canGenerateContent()
                visible: active
                Layout.preferredHeight: active ? implicitHeight : 0
                sourceComponent: ProductsFinder {}
            }

            // The owner's title opens the name editor; a buyer's reads as
            // text whose tags and links search the market, folded after 60
            // characters behind "read more".
            SheetTrigger {
                objectName: "stageTitleTrigger"
                Accessible.name: stageTitle.text
                visible: stage.owner || stage.current.title.length === 0
                // Only the owner's title opens anything.
                enabled: stage.owner
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? stageTitle.implicitHeight : 0
                sheet: stage.owner ? nameEditor : null
                Label {
                    textFormat: Text.PlainText
                    id: stageTitle
                    objectName: "stageTitle"
                    width: parent.width
                    text: stage.current.title.length > 0 ? stage.details.shownTitle
                          : stage.details.hasShop ? qsTr("Tap to add a title") : qsTr("Tap to add a description")
                    color: "white"
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                    maximumLineCount: 10
                    elide: Text.ElideRight
                }
            }
            DescriptionWidget {
                objectName: "stageBuyerTitle"
                visible: !stage.owner && stage.current.title.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? implicitHeight : 0
                text: stage.details.shownTitle
                trimLength: 60
                maxLines: 10
                alignment: Text.AlignLeft
                color: "white"
                font: Qt.font({ pixelSize: 16, weight: Font.Bold })
            }
            // The stock widget decides itself whether a level shows.
            Item {
                visible: !stage.current.isService && stage.saved && stage.shopProduct
                Layout.fillWidth: true
                Layout.preferredHeight: stageStock.visible ? stageStock.implicitHeight : 0
                StockWidget {
                    id: stageStock
                    objectName: "stageStock"
                    color: "white"
                    canEdit: stage.details.mayEditStock
                    level: stage.details.stock
                    stockableId: stage.details.productId
                    shopId: stage.details.shopId
                }
            }
            SheetTrigger {
                objectName: "stageDescription"
                Accessible.name: descriptionText.text
                visible: !stage.inSheet && stage.owner && (stage.details.hasShop || stage.current.description.length > 0)
                Layout.fillWidth: true
                Layout.maximumWidth: 350
                Layout.preferredHeight: visible ? descriptionText.implicitHeight : 0
                sheet: descriptionEditor
                Label {
                    textFormat: Text.PlainText
                    id: descriptionText
                    width: parent.width
                    text: stage.current.description.length > 0 ? stage.details.shownDescription : qsTr("Tap to add a description")
                    color: "white"
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
            DescriptionWidget {
                objectName: "stageBuyerDescription"
                visible: !stage.inSheet && !stage.owner && stage.current.description.length > 0
                Layout.fillWidth: true
                Layout.maximumWidth: 350
                Layout.preferredHeight: visible ? implicitHeight : 0
                text: stage.details.shownDescription
                trimLength: 60
                maxLines: 10
                alignment: Text.AlignLeft
                color: "white"
                font: Qt.font({ pixelSize: 12 })
            }
            SheetTrigger {
                objectName: "stageCategories"
                Accessible.name: categoriesText.text
                visible: !stage.inSheet && ((stage.shopProduct && stage.owner) || stage.details.categoriesText.length > 0)
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? categoriesText.implicitHeight : 0
                sheet: categoriesPanel
                Label {
                    textFormat: Text.PlainText
                    id: categoriesText
                    width: parent.width
                    text: stage.details.categoriesText.length > 0 ? stage.details.categoriesText
                                                                  : qsTr("Tap to select one or more categories")
                    color: "white"
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
            SheetTrigger {
                objectName: "stageFeatures"
                Accessible.name: featuresText.text
                visible: !stage.inSheet && ((stage.shopProduct && stage.owner) || stage.details.featuresText.length > 0)
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? featuresText.implicitHeight : 0
                sheet: featuresPanel
                Label {
                    textFormat: Text.PlainText
                    id: featuresText
                    width: parent.width
                    text: stage.details.featuresText.length > 0 ? stage.details.featuresText
                                                                : qsTr("Tap to select product features")
                    color: "white"
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
            RowLayout {
                objectName: "stageSku"
                visible: stage.shopProduct && stage.owner
                Layout.fillWidth: true
                ToolButton {
                    objectName: "scanSku"
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon { name: "qr"; color: "white"; size: 20 }
                    onClicked: scanner.active ? (scanner.item as ScannerPage).open() : scanner.active = true
                }
                SheetTrigger {
                    objectName: "skuTrigger"
                    Accessible.name: skuText.text
                    Layout.fillWidth: true
                    Layout.preferredHeight: skuText.implicitHeight
                    draggable: false
                    initialSize: 0.5
                    sheet: skuEditor
                    Label {
                        textFormat: Text.PlainText
                        id: skuText
                        objectName: "skuText"
                        width: parent.width
                        text: stage.current.sku.length > 0 ? stage.current.sku : qsTr("Edit SKU")
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    // 3. The page dots.
    Row {
        objectName: "stageDots"
        visible: stage.details.slides.length > 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 6
        Repeater {
            model: stage.details.slides.length
            delegate: Rectangle {
                required property int index
                width: 12
                height: 12
                radius: 6
                color: "white"
                opacity: index === ProductController.photoIndex ? 0.9 : 0.4
                MouseArea {
                    anchors.fill: parent
                    onClicked: carousel.currentIndex = parent.index
                }
            }
        }
    }

    // 4. Photos and variants, in the quick-view sheet.
    Row {
        visible: stage.inSheet && stage.owner
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        spacing: 4
        RoundIcon {
            objectName: "addPhotoButton"
            iconName: "camera"
            size: 36
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Add pictures")
                onClicked: stage.photosRequested()
            }
        }
        RoundIcon {
            objectName: "variantsButton"
            visible: stage.details.canAddVariant
            iconName: "edit"
            size: 36
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Variants")
                onClicked: stage.variantsRequested()
            }
        }
    }

    // 5. Buying and chatting, in the quick-view sheet.
    Row {
        visible: stage.inSheet
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 8
        AddToCartButton {
            visible: stage.shopProduct
            shop: stage.details.shop
            product: stage.current
            type: "button"
        }
        ChatWidget {
            visible: !stage.owner && stage.shopProduct
            itemId: stage.details.productId
            itemType: "product"
        }
    }

    // 6. The badges.
    Column {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        // The 350 of the quick-view sheet hold the badges above the text
        // block only when they stand closer.
        spacing: stage.inSheet ? 6 : 12
        // The reduction, the flash sale and the service switch, side by side
        // as far as they go.
        Flow {
            width: stage.screenWidth * 0.6
            spacing: 6
            ReductionBadge {
                objectName: "stageReduction"
                visible: stage.details.reductionLabel.length > 0
                text: stage.details.reductionLabel
            }
            Label {
                textFormat: Text.PlainText
                objectName: "flashSale"
                visible: stage.details.flashQuantity > 0
                text: "⚡ " + qsTr("@count available for flash sales").replace("@count", stage.details.flashLeft)
                color: stage.details.flashLeft < 1 ? "red" : "lightgreen"
                padding: 4
                background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38); radius: 5 }
            }
            SheetTrigger {
                objectName: "serviceBadge"
                Accessible.name: serviceText.text
                visible: stage.details.mayEditProducts && stage.owner
                width: serviceText.implicitWidth
                height: serviceText.implicitHeight
                sheet: serviceSwitch
                Label {
                    id: serviceText
                    text: qsTr("Service")
                    color: stage.current.isService ? "lightgreen" : "white"
                    padding: 4
                    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38); radius: 5 }
                }
            }
        }
        SheetTrigger {
            id: stagePriceTrigger
            objectName: "stagePriceTrigger"
            Accessible.name: stagePrice.text
            visible: stage.current.price > 0 || (stage.owner && stage.details.hasShop)
            // Only the owner's price opens its editor; a buyer's only shows.
            enabled: stage.owner
            width: priceBox.implicitWidth
            height: priceBox.implicitHeight
            sheet: stage.owner ? priceEditor : null
            // The price after reduction and, when it differs, the full
            // price struck through; both as charged.
            readonly property real reduced: stage.current.getPriceWithReduction()
            readonly property real full: stage.current.price
            Rectangle {
                width: priceBox.implicitWidth
                height: priceBox.implicitHeight
                color: stage.current.price > 0 ? Themes.primary : Qt.rgba(0, 0, 0, 0.38)
                radius: 5
            }
            Column {
                id: priceBox
                padding: 4
                Label {
                    textFormat: Text.PlainText
                    id: stagePrice
                    objectName: "stagePrice"
                    text: stage.current.price === 0 ? qsTr("Tap to add product price")
                          : Helpers.formatPrice(stage.current.currencyCode, stagePriceTrigger.reduced)
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "stageFullPrice"
                    visible: stage.current.price > 0 && stagePriceTrigger.full !== stagePriceTrigger.reduced
                    text: Helpers.formatPrice(stage.current.currencyCode, stagePriceTrigger.full)
                    color: "white"
                    font.pixelSize: 15
                    font.strikeout: true
                }
            }
        }
        Row {
            visible: stage.owner && stage.saved
            spacing: 4
            PublishProductWidget {
                anchors.verticalCenter: parent.verticalCenter
                status: stage.details.status
                product: stage.current
            }
            Switch {
                objectName: "publishSwitch"
                Accessible.name: qsTr("Published")
                checked: stage.details.status >= ProductStatus.Published
                onToggled: ProductController.togglePublished()
            }
        }
        CashOnDelivery {
            visible: stage.current.cod && stage.saved
            product: stage.current
        }
    }

    // 7. The actions.
    Column {
        visible: stage.saved
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 4
        SellWidget { mode: "icon"; product: stage.current }
        WishWidget { mode: "side_icon"; type: "product"; record: stage.current }
        ToolButton {
            objectName: "shareButton"
            Accessible.name: qsTr("Share")
            width: 40
            height: 40
            contentItem: Icon { name: "share"; color: "white"; size: 24 }
            onClicked: shareTap.restart()
            onDoubleClicked: {
                shareTap.stop()
                stage.share(true)
            }
            // A single tap waits a moment for a second one.
            Timer {
                id: shareTap
                interval: 250
                onTriggered: stage.share(false)
            }
        }
        ChatWidget { itemId: stage.details.productId; itemType: "product" }
        SimilarProductsWidget { product: stage.current }
    }

    // The product's link as a code to scan; "Share" hands its message on.
    // Made at the first share, not with the page.
    function share(shortLink: bool) {
        sharer.active = true
        const popup = sharer.item as SharePopup
        popup.shareProduct(stage.current, shortLink)
    }
    BoundLoader {
        id: sharer
        active: false
        sourceComponent: SharePopup {
            objectName: "productSharePage"
        }
    }

    // The scanner of the SKU: a code other than "-1" becomes the SKU.
    BoundLoader {
        id: scanner
        active: false
        sourceComponent: ScannerPage {
            objectName: "skuScanner"
            title: qsTr("Scan")
            cancelText: qsTr("Cancel")
            lineColor: "#ff6666"
            showFlash: true
            qrOnly: true
            onFinished: code => stage.details.takeScannedSku(code)
        }
        onLoaded: (item as ScannerPage).open()
    }

    // The photo viewer of page mode, over the whole window, on the photo tapped.
    function openViewer(index: int) {
        const view = viewer.createObject(stage, {
            "objectName": "stagePhotoViewer",
            "url": stage.details.photoUrls[index],
            "urls": stage.details.photoUrls
        }) as Popup
        view.open()
    }
    Component {
        id: viewer
        PhotoViewerPopup {}
    }

    Component { id: nameEditor; ProductNameEditor { part: "title" } }
    Component { id: descriptionEditor; ProductNameEditor { part: "description" } }
    Component { id: priceEditor; ProductPriceEditor {} }
    Component { id: skuEditor; ProductSkuEditor {} }
    Component { id: categoriesPanel; ProductCategoriesPanel {} }
    Component { id: featuresPanel; ProductFeaturesPanel {} }
    Component {
        id: serviceSwitch
        Switch {
            objectName: "serviceSwitch"
            text: qsTr("Mark this as a service")
            checked: stage.current.isService
            onToggled: stage.details.setService(checked)
        }
    }
}

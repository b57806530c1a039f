pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records
import Quorvel.Reviews

// The card of one collection (a shop's bundle or a user's wish list). Full:
// an optional header, the picture with the price tag, the owner's publish
// box, the side column and a band of its products (or wishes) over it, the
// title. Small: the picture with the reduction badge, the price line and the
// stock. Both: the countdown, categories, orders, review score and, for a
// collection a shop sells, the buy row with the collection menu. A tap
// anywhere not taken by a control opens the collection.
//
// The card writes nothing into its record: a missing currency is the
// shop's for the prices shown. What it shows is worked out once (`card`).
//
// A text with nothing to show holds a space, never "": on this Qt an empty
// Text follows every move of the view, so that each scroll step of a grid
// walks all the items of all its cells.
Rectangle {
    id: tile
    objectName: "collectionCard"

    property collection collection
    property shop shop
    property bool hasShop: false
    property wish wish
    property bool hasWish: false
    // The card is the content of a bottom sheet: the similar-products badge joins the side column.
    property bool bottomSheet: false
    // Drawn above the picture in the full card only.
    property Component header: null
    property real imageHeight: 350
    property bool small: false
    // The countdown's clock; null: the system's.
    property CountdownClock clock: null

    // The pickers changed the collection's products or wishes.
    signal productsChanged(collection updated)
    // Sharing is the collection pages' work; the card asks.
    signal shareRequested(bool longLink)

    readonly property collectionCard card: CollectionCards.card(collection, hasShop ? shop : CollectionCards.noShop(), hasWish)
    readonly property bool showsHeader: !small && header !== null

    function open() {
        ListingClicks.collectionClick(tile.collection)
    }
    function share(longLink: bool) {
        tile.shareRequested(longLink)
        sharer.active = true
        if (tile.hasWish)
            (sharer.item as SharePopup).shareWish(tile.wish)
        else
            (sharer.item as SharePopup).shareCollection(tile.collection, !longLink)
    }
    function copy() {
        if (!Shell.signedIn) {
            Shell.to("/onboarding?&hideLeading=1")
            return
        }
        (confirmCopyDialog.createObject(tile) as Popup).open()
    }

    implicitWidth: small ? 180 : 360
    implicitHeight: body.implicitHeight
    radius: 1
    color: "white"
    // The card is white in either look: what it holds reads in the light
    // look's inks (in the dark look the stock line was white on it).
    Material.theme: Material.Light

    MouseArea {
        objectName: "collectionCardArea"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: tile.collection.title
        onClicked: tile.open()
    }

    Column {
        id: body
        width: tile.width

        BoundLoader {
            objectName: "collectionHeader"
            width: parent.width
            active: tile.showsHeader
            visible: active
            sourceComponent: tile.header
        }

        Item {
            id: pictureArea
            objectName: "collectionPicture"
            width: parent.width
            height: Math.max(tile.imageHeight, badges.implicitHeight + 24, sideColumn.implicitHeight + 24)

            BoundLoader {
                anchors.fill: parent
                active: !tile.card.saved && tile.card.localPicture !== ""
                sourceComponent: Image {
                    source: "file:" + tile.card.localPicture
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
            ImageWidget {
                visible: tile.card.saved
                anchors.fill: parent
                url: tile.card.thumbnail
                fit: Image.PreserveAspectCrop
                readAtBoxSize: true
                borderRadius: 0
                zoomable: false
                name: tile.collection.title
                onTapped: tile.open()
                errorWidget: Component {
                    // Read at the size it is shown and drawn as it is: a
                    // picture scaled or smoothed as it is drawn costs each
                    // frame far more than a copy.
                    Image {
                        source: width > 0 && height > 0 ? DrawnImages.asset : ""
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: width
                        sourceSize.height: height
                        smooth: false
                    }
                }
            }

            Column {
                id: badges
                x: 12
                y: 12
                LabelBadge {
                    objectName: "collectionReduction"
                    visible: tile.card.reduced
                    text: visible ? tile.card.reductionLabel : " "
                }
                BoundLoader {
                    active: !tile.small
                    sourceComponent: fullBadges
                }
            }
            BoundLoader {
                id: sideColumn
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 12
                // Above the band, which a tall column reaches: its buttons
                // stay in sight and take their taps.
                z: 1
                active: !tile.small
                sourceComponent: sideActions
            }
            BoundLoader {
                objectName: "collectionBand"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                active: !tile.small
                sourceComponent: bottomBand
            }
        }

        Column {
            id: texts
            width: parent.width
            padding: 4
            spacing: 2

            Text {
                textFormat: Text.PlainText
                objectName: "collectionTitle"
                visible: !tile.small
                width: texts.width - 8
                // Not laid out where it is not shown.
                text: visible ? tile.card.title : " "
                font.pixelSize: 16
                font.weight: Font.Medium
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            BoundLoader {
                objectName: "collectionCountdown"
                active: tile.card.countdown
                visible: active
                sourceComponent: CountdownWidget {
                    promotion: tile.card.promotion
                    clock: tile.clock
                    navigable: true
                    decoration: CountdownDecoration {
                        color: "#E91E63"
                        radius: 8
                        textColor: "white"
                        fontWeight: Font.Normal
                        padding: 4
                    }
                }
            }
            // The small card's price line and stock: made with the card, as
            // the small card is the one grids make by the hundred.
            Row {
                visible: tile.small
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    objectName: "collectionPrice"
                    // Not laid out where it is not shown.
                    text: tile.small ? tile.card.priceText : " "
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "collectionOriginalPrice"
                    visible: tile.card.reduced
                    text: visible && tile.small ? tile.card.originalText : " "
                    font.pixelSize: 12
                    font.weight: Font.Light
                    font.strikeout: true
                    color: "red"
                }
            }
            Column {
                visible: tile.small
                width: texts.width - 8
                StockWidget {
                    objectName: "collectionStock"
                    buttonType: "text"
                    canEdit: tile.small && tile.card.shopEditable
                    level: tile.small ? tile.card.stock : 0
                    stockableType: "collection"
                    stockableId: tile.card.id
                    shopId: tile.card.stockShopId
                }
                Item {
                    width: 1
                    height: tile.card.shopEditable ? 8 : 0
                }
            }
            Row {
                objectName: "collectionCategories"
                visible: tile.card.categories !== ""
                width: texts.width - 8
                spacing: 2
                Icon {
                    name: "category"
                    size: 14
                    color: "grey"
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width - 16
                    text: parent.visible ? tile.card.categories : " "
                    font.pixelSize: 12
                    font.weight: Font.Light
                    elide: Text.ElideRight
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "collectionOrders"
                visible: tile.card.orders > 0
                width: texts.width - 8
                text: (tile.card.orders === 1 ? qsTr("@count order") : qsTr("@count orders")).replace("@count", tile.card.orders)
                font.pixelSize: 12
                font.weight: Font.Light
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
            // Its stars; a tap opens the collection's reviews.
            BoundLoader {
                objectName: "collectionReview"
                active: tile.card.reviewed
                visible: active
                sourceComponent: ReviewWidget {
                    review: ReviewApp.reviewFor(tile.collection, tile.card.id, "collection")
                    record: tile.collection
                    mode: "text"
                }
            }
            BoundLoader {
                objectName: "collectionActions"
                width: texts.width - 8
                active: tile.card.soldByShop
                visible: active
                sourceComponent: actionRow
            }
        }
    }

    // Made when asked for, gone when closed: a grid makes many cards.
    Component {
        id: confirmCopyDialog
        Popup {
            id: confirmCopy
            objectName: "confirmCopy"
            onClosed: destroy()
            parent: Overlay.overlay
            anchors.centerIn: parent
            modal: true
            contentItem: Column {
                    spacing: 12
                    padding: 16
                    Text {
                        text: qsTr("Confirm copy")
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                    Text {
                        text: qsTr("Are you sure to copy collection?")
                    }
                    Row {
                        spacing: 8
                        Button {
                            objectName: "copyCancel"
                            text: qsTr("Cancel")
                            onClicked: confirmCopy.close()
                        }
                        Button {
                            objectName: "copyConfirm"
                            text: qsTr("Confirm")
                            onClicked: {
                                confirmCopy.close()
                                CollectionController.copy(tile.collection)
                            }
                        }
                    }
            }
        }
    }

    // One row of the collection menu: an icon and its title.
    component MenuEntry: Item {
        id: entry
        property string icon: ""
        property string title: ""
        signal picked()
        width: parent ? parent.width : 0
        height: visible ? 48 : 0
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            spacing: 16
            Icon {
                name: entry.icon
                size: 20
            }
            Text {
                textFormat: Text.PlainText
                text: entry.title
                font.pixelSize: 14
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: entry.picked()
        }
    }

    Component {
        id: fullBadges
        Column {
            Item {
                visible: tile.card.reduced
                width: 1
                height: 12
            }
            PriceTag {
                objectName: "collectionPriceTag"
                visible: tile.card.priceTag
                price: tile.card.shownPrice
                originalPrice: tile.card.shownOriginal
                fontSize: 16
                showCartIcon: true
            }
            PublishWidget {
                objectName: "collectionPublish"
                visible: tile.card.editable
                collection: tile.collection
                mode: "icon"
            }
        }
    }
    Component {
        id: sideActions
        // The white icons keep a dark backing, so that they show over a
        // light picture (a wish list without photos shows the placeholder).
        Item {
            implicitWidth: sideList.implicitWidth
            implicitHeight: sideList.implicitHeight
            Rectangle {
                objectName: "collectionSideBacking"
                anchors.fill: parent
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.25)
            }
            Column {
                id: sideList
                spacing: 4
                SellWidget {
                    objectName: "collectionSell"
                    visible: tile.card.saved
                    collection: tile.collection
                    anchors.right: parent.right
                }
                WishWidget {
                    anchors.right: parent.right
                    mode: "side_icon"
                    type: "collection"
                    record: tile.collection
                }
                WillWidget {
                    visible: tile.hasWish
                    anchors.right: parent.right
                    mode: "side_icon"
                    wish: tile.wish
                }
                ChatWidget {
                    objectName: "collectionChat"
                    visible: tile.card.saved
                    anchors.right: parent.right
                    itemId: tile.card.id
                    itemType: "collection"
                }
                Item {
                    objectName: "collectionShare"
                    anchors.right: parent.right
                    width: 40
                    height: 40
                    // A screen reader's press shares as a tap does.
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Share")
                    Accessible.onPressAction: tile.share(true)
                    Icon {
                        anchors.centerIn: parent
                        name: "share"
                        size: 20
                        color: "white"
                    }
                    TapHandler {
                        onSingleTapped: tile.share(true)
                        onDoubleTapped: tile.share(false)
                    }
                }
                BoundLoader {
                    anchors.right: parent.right
                    active: tile.bottomSheet
                    visible: active
                    sourceComponent: SimilarProductsWidget {
                        collection: tile.collection
                        forCollection: true
                    }
                }
            }
        }
    }
    Component {
        id: bottomBand
        Rectangle {
            color: Qt.rgba(0, 0, 0, 0.4)
            height: band.implicitHeight
            Column {
                id: band
                width: parent.width
                ListView {
                    objectName: "collectionStrip"
                    visible: tile.card.wishesStrip || tile.card.productsStrip
                    width: parent.width
                    height: visible ? 100 : 0
                    orientation: ListView.Horizontal
                    model: tile.card.strip
                    delegate: ProductStripCell {
                        required property var modelData
                        required property int index
                        width: 110
                        height: 100
                        product: modelData
                        collection: tile.collection
                        first: index === 0
                        last: index === tile.card.strip.length - 1
                    }
                }
                BottomWidget {
                    id: bundlePicker
                    objectName: "bundlePickerEntry"
                    visible: tile.card.bundlePicker
                    x: 12
                    width: visible ? implicitWidth : 0
                    height: visible ? implicitHeight + 24 : 0
                    draggable: false
                    Rectangle {
                        implicitWidth: entryRow.implicitWidth + 20
                        implicitHeight: entryRow.implicitHeight + 10
                        y: 12
                        radius: 18
                        color: Themes.primary
                        Row {
                            id: entryRow
                            anchors.centerIn: parent
                            spacing: 5
                            Icon {
                                name: "plus"
                                size: 20
                                color: "white"
                            }
                            Text {
                                text: qsTr("Add products")
                                color: "white"
                            }
                        }
                    }
                    sheet: Component {
                        FilterListViewWidget {
                            objectName: "bundlePicker"
                            width: parent ? parent.width : 360
                            items: CollectionCards.offeredProducts(tile.collection)
                            selectedItems: CollectionCards.currentProducts(tile.collection)
                            filter: (record, text) => CollectionCards.productMatches(record, text)
                            searchLabel: qsTr("Search...")
                            listHeight: 0.401 * (Window.window ? Window.window.height : 844)
                            isSelectedFilter: (selection, record) => selection.some(p => p.id === record.id)
                            itemTextBuilder: Component {
                                Text {
                                    textFormat: Text.PlainText
                                    required property var modelData
                                    text: modelData.title
                                }
                            }
                            applyAction: selection => {
                                bundlePicker.close()
                                tile.productsChanged(CollectionCards.withProducts(tile.collection, selection))
                            }
                        }
                    }
                }
                WishListSheet {
                    visible: tile.card.wishPicker
                    height: visible ? implicitHeight : 0
                    collection: tile.collection
                    onProductsChanged: updated => tile.productsChanged(updated)
                }
            }
        }
    }
    Component {
        id: actionRow
        Item {
            height: Math.max(buttons.implicitHeight, more.implicitHeight)
            Row {
                id: buttons
                spacing: tile.small ? Math.max(0, (parent.width - more.width - implicitWidthOfChildren()) / 3) : 4
                function implicitWidthOfChildren(): real {
                    return buy.width + smallWish.width + smallChat.width
                }
                AddToCartButton {
                    id: buy
                    objectName: "collectionBuy"
                    visible: tile.card.priced
                    width: visible ? implicitWidth : 0
                    shop: tile.hasShop ? tile.shop : TileRules.collectionShop(tile.collection)
                    collection: tile.collection
                    type: tile.small ? "icon" : "button"
                }
                WishWidget {
                    id: smallWish
                    visible: tile.small
                    width: visible ? implicitWidth : 0
                    mode: "icon"
                    type: "collection"
                    record: tile.collection
                }
                ChatWidget {
                    id: smallChat
                    visible: tile.small
                    width: visible ? implicitWidth : 0
                    small: true
                    itemId: tile.card.id
                    itemType: "collection"
                }
            }
            MenuWidget {
                id: more
                objectName: "collectionMenu"
                anchors.right: parent.right
                Text {
                    text: "\u22EE"
                    font.pixelSize: 20
                }
                entries: Component {
                    Column {
                        width: parent ? parent.width : 0
                        // Asks first; the menu closes once the server agreed.
                        PublishWidget {
                            objectName: "menuPublish"
                            visible: tile.card.editable
                            width: parent.width
                            height: visible ? implicitHeight : 0
                            collection: tile.collection
                            mode: "list"
                            onDone: more.close()
                        }
                        MenuEntry {
                            objectName: "menuCopy"
                            icon: "copy"
                            title: qsTr("Copy this collection")
                            onPicked: {
                                more.close()
                                tile.copy()
                            }
                        }
                        MenuEntry {
                            objectName: "menuViewAll"
                            icon: "eye"
                            title: qsTr("View All")
                            onPicked: {
                                more.close()
                                Shell.to("/collections/" + tile.card.id)
                            }
                        }
                        MenuEntry {
                            objectName: "menuShare"
                            icon: "share"
                            title: qsTr("Share collection")
                            onPicked: {
                                more.close()
                                tile.share(true)
                            }
                        }
                        MenuEntry {
                            objectName: "menuEdit"
                            visible: tile.card.editable
                            icon: "edit"
                            title: qsTr("Edit")
                            onPicked: {
                                more.close()
                                Shell.off("/collectionform/" + tile.card.id)
                            }
                        }
                        CollectionDeleteWidget {
                            objectName: "menuDelete"
                            visible: tile.card.editable
                            width: parent.width
                            height: visible ? implicitHeight : 0
                            collection: tile.collection
                            onDone: more.close()
                        }
                    }
                }
            }
        }
    }

    // Made at the first share only: a grid holds many cards.
    BoundLoader {
        id: sharer
        active: false
        sourceComponent: SharePopup {
            objectName: "collectionCardShare"
        }
    }
}

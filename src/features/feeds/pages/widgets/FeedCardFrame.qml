pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The frame of the record cards of the feed: a diagonal gradient (with the
// record's picture, dimmed, over it when given), the record's picture in a
// frame, and a translucent panel with its name, its description and a strip
// of listing tiles. The gradient, one picture drawn once per size and
// colours (a gradient box is filled again in each frame), holds the rest.
// The translucent boxes behind the photo, the panel and the bar are drawn
// into that picture (and into the record's picture over it): the software
// renderer blended each box again in every frame, where the page's picture
// is only copied.
Image {
    id: frame

    // The gradient's colours, from the top left corner to the bottom right.
    property string colors: "#1565C0,#5E35B1,#8E24AA,#3949AB"
    property string backdrop: ""
    property bool showPhoto: true
    property string photo: ""
    property string name: ""
    property string subtitle: ""
    property string description: ""
    // The strip's tiles (listings) and whether the record has a list at all.
    property var strip: []
    property bool hasStrip: false
    // Between the picture and the panel, centred (the promotion's countdown).
    property Component belowPhoto: null
    // Below the panel's strip (the shop card's row).
    property Component extra: null
    // The record's bar, pinned 10 above the card's bottom edge.
    property Component toolbar: null
    // The record's id. The pager hands a card the next record of its kind:
    // what a person changed on the last one (an unfolded description, the
    // panel scrolled) is put back when the id changes. The strip starts
    // from its first tile again with its new list, in the tiles it has.
    property double recordId: 0

    // The boxes where the layout puts them: the photo's frame, the panel
    // and the bar's. Each new place is another picture, drawn once and kept;
    // the pictures take the places the layout settles on in a frame, not
    // the steps it takes there, and none before the card and its panel are
    // laid out (a card the view is still making has no size yet).
    readonly property string boxes: {
        if (frame.width <= 0 || frame.height <= 0 || panel.implicitHeight <= 0)
            return ""
        let out = DrawnImages.boxAt(column.x, column.y + panelBox.y, panelBox.width, panelBox.height,
                                    Qt.rgba(1, 1, 1, 0.2), 12)
        if (frame.showPhoto)
            out += "/" + DrawnImages.boxAt(column.x + photoBox.x, column.y + photoBox.y, photoBox.width,
                                           photoBox.height, Qt.rgba(1, 1, 1, 0.3), 12)
        if (bar.item !== null)
            out += "/" + DrawnImages.boxAt(bar.x + 20, bar.y, bar.width - 40, bar.height, Qt.rgba(1, 1, 1, 0.2), 40)
        return out
    }

    SettledText {
        id: laidBoxes
        text: frame.boxes
        window: frame.Window.window
    }

    source: width > 0 && height > 0 && laidBoxes.settled !== "" ? DrawnImages.gradient(frame.colors, laidBoxes.settled) : ""
    sourceSize.width: width
    sourceSize.height: height
    smooth: false

    // The strip's tiles run past its side, or it is dragged.
    readonly property bool stripRunsPast: {
        const list = stripLoader.item as ListView
        return list !== null && (list.contentWidth > list.width || list.moving)
    }
    readonly property bool plainDescription: DisplayRules.plainDescription(frame.description, 120)
    readonly property bool richDescription: frame.description !== "" && !frame.plainDescription
    function makeDescription() {
        if (frame.richDescription)
            description.active = true
    }
    // Once the flag has followed the new text (a handler of the text's
    // change may run before it does).
    onRichDescriptionChanged: makeDescription()
    Component.onCompleted: makeDescription()

    onRecordIdChanged: {
        panelView.contentY = 0
        const shown = description.item as DescriptionWidget
        if (shown !== null)
            shown.expanded = false
    }

    // The record's picture, blurred and dimmed over the gradient, for the
    // cards that have one: the pager makes a card at each step, so what a
    // card does not show is not made. One opaque picture of the whole page,
    // read and composed off the view's thread and kept: the software
    // renderer scaled the picture and blended the dimming over it in every
    // frame. Until it is read, or when it cannot be, the gradient shows.
    // The provider keeps the pictures: the view's own cache, which lets a
    // picture go past 2 MB unused, cost each new record's picture some
    // tenths of a millisecond of the frame that made its card.
    BoundLoader {
        anchors.fill: parent
        active: frame.backdrop !== ""
        // Hidden while empty: even an empty item is a node under the view's
        // content, which the renderer walks at every step.
        visible: active
        sourceComponent: Image {
            objectName: "cardBackdrop"
            cache: false
            source: width > 0 && height > 0 && laidBoxes.settled !== ""
                    ? PageBackdrops.card(frame.backdrop, frame.colors, laidBoxes.settled) : ""
            sourceSize.width: width
            sourceSize.height: height
            smooth: false
        }
    }

    Column {
        id: column
        anchors.centerIn: parent
        // Clear of the bar at the foot.
        anchors.verticalCenterOffset: -bar.height / 2
        width: parent.width - 40
        spacing: 20
        // The places of the boxes, which the card's picture draws, hold what
        // they back, or are it (the photo): each item is a node the renderer
        // walks whenever the pager moves the card in or out of view.
        ImageWidget {
            id: photoBox
            objectName: "cardPhoto"
            visible: frame.showPhoto
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            url: frame.photo
            zoomable: true
            readAtBoxSize: true
        }
        BoundLoader {
            id: belowPhoto
            objectName: "cardBelowPhoto"
            anchors.horizontalCenter: parent.horizontalCenter
            active: frame.belowPhoto !== null
            visible: active
            sourceComponent: frame.belowPhoto
        }
        Item {
            id: panelBox
            width: parent.width
            // Whole pixels, as the box is drawn.
            height: Math.ceil(Math.min(panel.implicitHeight + 20,
                                       frame.height - 220 - (belowPhoto.visible ? belowPhoto.height + 20 : 0)))
            Flickable {
                id: panelView
                objectName: "cardPanel"
                anchors.fill: parent
                anchors.margins: 10
                contentHeight: panel.implicitHeight
                // A clip costs the renderer at every frame: the panel clips
                // only while its content runs past it, or its strip past
                // the side, or either is dragged over its bounds.
                clip: panelView.contentHeight > panelView.height || panelView.moving || frame.stripRunsPast
                boundsBehavior: Flickable.DragOverBounds
                Column {
                    id: panel
                    width: parent.width
                    spacing: 10
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: frame.name
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 24
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Text {
                        visible: frame.subtitle !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        // A hidden text is never empty: an empty one makes
                        // the view walk its items.
                        text: frame.subtitle !== "" ? frame.subtitle : " "
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 12
                    }
                    // A description that neither folds nor links anything
                    // is a plain text in the widget's look; the widget,
                    // twice the work for each record the card is handed, is
                    // made for the first record that needs it and kept.
                    Text {
                        objectName: "cardDescriptionText"
                        visible: frame.description !== "" && frame.plainDescription
                        width: parent.width
                        // A hidden text is never empty: an empty one makes
                        // the view walk its items.
                        text: visible ? frame.description : " "
                        // Nothing in it reads as markup (the rule above).
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 14
                        color: "white"
                    }
                    BoundLoader {
                        id: description
                        width: parent.width
                        active: false
                        visible: frame.richDescription
                        sourceComponent: DescriptionWidget {
                            // Hidden, it lays nothing out for the records
                            // the plain text shows.
                            text: frame.richDescription ? frame.description : " "
                            color: "white"
                        }
                    }
                    BoundLoader {
                        id: stripLoader
                        width: parent.width
                        active: frame.hasStrip
                        visible: active
                        sourceComponent: stripView
                    }
                    BoundLoader {
                        width: parent.width
                        active: frame.extra !== null
                        visible: active
                        sourceComponent: frame.extra
                    }
                }
            }
        }
    }

    Component {
        id: stripView
        ListView {
            id: stripList
            objectName: "cardStrip"
            height: 150
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.DragOverBounds
            reuseItems: true
            // The strip's places keep their tiles across the records the
            // card is handed: each tile takes its place's new listing.
            model: FeedStrip {
                sells: frame.strip
                // Each list starts from its first tile.
                onSellsChanged: stripList.positionViewAtBeginning()
            }
            delegate: Item {
                id: cell
                required property sell record
                width: 104
                height: 150
                SellTileFeed {
                    sell: cell.record
                    tile: stripTile
                }
                ProductTileWidget {
                    id: stripTile
                    x: 2
                    width: 100
                    small: true
                    imageHeight: 80
                }
            }
        }
    }

    BoundLoader {
        id: bar
        objectName: "cardToolBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        active: frame.toolbar !== null
        sourceComponent: frame.toolbar
    }
}

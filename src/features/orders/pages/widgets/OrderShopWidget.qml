pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// The card of one order. In the "orders" view: a header row (picture, amount
// or shop, payment logos, reference, date, title and status) that unfolds
// into the lines, deliveries, returns, payments and information panels and
// the action bar. In any other view only the order's lines, those whose
// title holds `term`, with a header row in the "products" view.
ColumnLayout {
    id: card
    objectName: "orderShopWidget"

    property order order
    property string view: "orders"
    property string term: ""
    property bool expanded: false
    // The header row starts open: the card shows its panels. Follows
    // `expanded` unless set.
    property bool unfolded: card.expanded
    property bool shopView: false
    property bool showLinks: true
    property bool showAvatar: true

    spacing: 0

    OrderCardModel {
        id: cardModel
        order: card.order
        shopView: card.shopView
        showLinks: card.showLinks
        view: card.view
        term: card.term
    }

    // The lines alone.
    ColumnLayout {
        objectName: "orderLinesOnly"
        visible: card.view !== "orders"
        Layout.fillWidth: true
        spacing: 0
        ItemDelegate {
            objectName: "linesHeader"
            visible: cardModel.showLinesHeader
            // What a screen reader reads; the row draws its own content.
            text: "#" + card.order.reference
            Layout.fillWidth: true
            onClicked: cardModel.viewOrder()
            contentItem: RowLayout {
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: "#" + card.order.reference
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    text: cardModel.longDate
                    color: "grey"
                    font.pixelSize: 12
                }
            }
        }
        OrderCardLines {
            Layout.fillWidth: true
            lines: card.view !== "orders" ? cardModel.lines : []
        }
    }

    Pane {
        objectName: "orderCardFrame"
        visible: card.view === "orders"
        Layout.fillWidth: true
        padding: 0
        Material.elevation: 1

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            // The header row; a tap folds or unfolds the card.
            ItemDelegate {
                id: head
                objectName: "orderCardHead"
                // Read, not drawn: the content item draws the title.
                text: Helpers.asLabel(cardModel.headerTitle)
                Layout.fillWidth: true
                property bool open: card.unfolded
                onClicked: open = !open
                contentItem: RowLayout {
                    spacing: 10
                    Item {
                        visible: card.showAvatar
                        implicitWidth: 55
                        implicitHeight: 55
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Material.dialogColor
                            clip: true
                            ImageWidget {
                                anchors.fill: parent
                                url: cardModel.avatarUrl
                                zoomable: true
                                borderRadius: card.shopView ? 12 : 5
                                errorWidget: Component {
                                    Icon {
                                        name: card.shopView ? "person" : "store"
                                        color: "grey"
                                    }
                                }
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: text.length > 0
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            leftPadding: 5
                            rightPadding: 5
                            topPadding: 2
                            bottomPadding: 2
                            text: cardModel.branchCode
                            color: "white"
                            font.pixelSize: 10
                            background: Rectangle {
                                radius: 12
                                color: Themes.primary
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        RowLayout {
                            spacing: 4
                            Label {
                                textFormat: Text.PlainText
                                objectName: "orderCardTitle"
                                text: cardModel.headerTitle
                                font.bold: true
                                font.pixelSize: 16
                                // A shop's card leads with the order's total,
                                // shown whole ("1 501 500 FCFA" in French);
                                // a buyer's with the shop's name, cut.
                                elide: card.shopView ? Text.ElideNone : Text.ElideRight
                                Layout.minimumWidth: card.shopView ? implicitWidth : 0
                                Layout.maximumWidth: card.shopView ? implicitWidth : head.width * 0.5
                            }
                            Row {
                                spacing: 4
                                // Empty, it takes no spacing, as the items it holds took none.
                                visible: children.length > 1
                                Repeater {
                                    model: cardModel.logos
                                    delegate: Image {
                                        required property string modelData
                                        source: modelData
                                        sourceSize.width: 20
                                        sourceSize.height: 20
                                        width: 20
                                        height: 20
                                    }
                                }
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "orderCardSubtitle"
                            Layout.fillWidth: true
                            text: cardModel.subtitle
                            color: "grey"
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "statusChip"
                        text: card.order.getStatusText()
                        color: Themes.ink(card.order.getStatusColor(), card.Material.theme === Material.Dark)
                        font.weight: Font.Medium
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 4
                        bottomPadding: 4
                        background: Rectangle {
                            radius: height / 2
                            color: card.order.getStatusColor()
                            opacity: 0.2
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "orderCardBody"
                visible: head.open
                Layout.fillWidth: true
                spacing: 0

                OrderCardPanel {
                    objectName: "linesPanel"
                    Layout.fillWidth: true
                    title: Translator.fillText(cardModel.lineCount === 1 ? qsTr("@count product") : qsTr("@count products"),
                                                { count: cardModel.lineCount })
                    trailing: Helpers.formatPrice(card.order.currencyCode, card.order.total)
                    open: card.expanded
                    OrderCardLines {
                        Layout.fillWidth: true
                        lines: card.view === "orders" ? cardModel.lines : []
                    }
                }

                OrderCardPanel {
                    objectName: "deliveriesPanel"
                    visible: cardModel.deliveries.length > 0
                    Layout.fillWidth: true
                    title: Translator.fillText(cardModel.deliveries.length === 1 ? qsTr("@count delivery") : qsTr("@count deliveries"),
                                                { count: cardModel.deliveries.length })
                    open: card.expanded
                    // The deliveries' own cards, by their module's address: that
                    // module shows orders too. No page answers a step or a cancel
                    // here: each card asks its own confirmation.
                    Column {
                        Layout.fillWidth: true
                        spacing: 4
                        Repeater {
                            model: cardModel.deliveryRecords
                            delegate: Loader {
                                required property var modelData
                                width: parent ? parent.width : 0
                                Component.onCompleted: setSource("qrc:/Quorvel/Deliveries/widgets/DeliveryShopWidget.qml",
                                                                 { "record": modelData, "confirmsItself": true })
                            }
                        }
                    }
                }

                OrderCardPanel {
                    objectName: "returnsPanel"
                    visible: cardModel.returns.length > 0
                    Layout.fillWidth: true
                    title: Translator.fillText(cardModel.returns.length === 1 ? qsTr("@count return") : qsTr("@count returns"),
                                                { count: cardModel.returns.length })
                    open: card.expanded
                    Column {
                        Layout.fillWidth: true
                        spacing: 4
                        Repeater {
                            model: cardModel.returnRecords
                            delegate: Loader {
                                required property var modelData
                                width: parent ? parent.width : 0
                                // Folded to its header under the order, and asking its own
                                // confirmation: no page answers a step or a cancel here.
                                Component.onCompleted: setSource("qrc:/Quorvel/Returns/widgets/ReturnShopWidget.qml",
                                                                 { "record": modelData, "showItems": false,
                                                                   "showTitle": false, "confirmsItself": true })
                            }
                        }
                    }
                }

                OrderCardPayments {
                    objectName: "paymentsPanel"
                    visible: cardModel.showPayments
                    Layout.fillWidth: true
                    cardModel: cardModel
                    order: card.order
                    open: card.expanded
                }

                OrderCardPanel {
                    objectName: "infoPanel"
                    Layout.fillWidth: true
                    title: qsTr("Info")
                    open: !card.expanded
                    Column {
                        Layout.fillWidth: true
                        spacing: 4
                        // Empty, it takes no spacing, as the items it holds took none.
                        visible: children.length > 1
                        Repeater {
                            model: cardModel.infoRows
                            delegate: ItemDelegate {
                                id: infoRow
                                required property cardInfoRow modelData
                                objectName: "info_" + infoRow.modelData.label
                                // The row draws its own labels: a screen reader reads them here.
                                Accessible.name: infoRow.modelData.label + ": " + infoRow.modelData.value
                                width: parent ? parent.width : 0
                                topPadding: 4
                                bottomPadding: 4
                                onClicked: {
                                    if (infoRow.modelData.key === "user")
                                        UserClicks.userClick(infoRow, cardModel.staffMember(infoRow.modelData.userId), false)
                                    else if (infoRow.modelData.key === "phone")
                                        cardModel.call()
                                    else if (infoRow.modelData.key === "whatsapp")
                                        cardModel.sendSummary()
                                }
                                contentItem: RowLayout {
                                    Label {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        text: infoRow.modelData.label
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        objectName: "value"
                                        text: infoRow.modelData.value
                                        font.bold: true
                                    }
                                }
                            }
                        }
                    }
                    ItemDelegate {
                        objectName: "detailsLink"
                        visible: card.shopView
                        Accessible.name: qsTr("Details")
                        onClicked: details.open()
                        contentItem: Label {
                            text: qsTr("Details") + "  \u203A"
                            color: Themes.look(Material.theme === Material.Dark).primaryText
                            font.bold: true
                            font.pixelSize: 16
                        }
                    }
                }

                OrderCardActions {
                    Layout.fillWidth: true
                    cardModel: cardModel
                    order: card.order
                }
            }
        }
    }

    BottomSheet {
        id: details
        objectName: "orderDetailsSheet"
        title: qsTr("Details")
        content: Component {
            ColumnLayout {
                spacing: 8
                Label {
                    text: qsTr("Delivery address")
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.order.getAddress()
                    wrapMode: Text.Wrap
                }
                Label {
                    text: qsTr("Description")
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.order.description
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}

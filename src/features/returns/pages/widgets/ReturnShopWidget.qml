pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

// A return's card: its order's reference, customer, status and amount; once
// unfolded its lines, photos, description, reason and action, the staff who
// handled it, and (unless it is the page's own card) its edit, cancel and
// step buttons with the share, view and order links as the rights and the
// status allow.
ExpandableCard {
    id: card
    objectName: "returnCard"

    required property orderReturn record
    property bool showLinks: true
    // On the return's own page: the page holds the buttons.
    property bool shownOnItsPage: false
    // The edit, cancel and step row; a shop's own return only.
    property bool isAdmin: true
    property bool showItems: true
    property bool showTitle: true
    // Asks its own confirmation for a step or a cancel, where no page
    // answers the card's signals (an order's card).
    property bool confirmsItself: false

    readonly property bool known: ReturnController.keyOf(card.record).length > 0

    title: card.showTitle ? ReturnController.cardTitle(card.record) : ""
    subtitle: ReturnController.customerName(card.record)
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: ReturnController.amountText(card.record)

    signal cancelAsked(orderReturn record)
    signal stepAsked(orderReturn record)

    function ask(kind: string) {
        if (!card.confirmsItself) {
            if (kind === "step")
                card.stepAsked(card.record)
            else
                card.cancelAsked(card.record)
            return
        }
        confirm.kind = kind
        confirm.question = kind === "step" ? card.record.getActionTextDescription()
                                           : qsTr("Are you sure to cancel the orderReturn?")
        confirm.actionText = kind === "step" ? card.record.getActionText() : qsTr("Confirm")
        confirm.open()
    }

    details: Component {
        ColumnLayout {
            spacing: 6
            Column {
                Layout.fillWidth: true
                spacing: 6
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: card.showItems ? ReturnController.linesOf(card.record) : []
                    delegate: RowLayout {
                        id: line
                        required property returnProduct modelData
                        width: parent ? parent.width : 0
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: line.modelData.getTitle()
                            maximumLineCount: card.shownOnItsPage ? 4 : 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: ReturnController.lineText(line.modelData)
                        }
                    }
                }
            }

            // The receipts and pictures; a tap shows them full screen.
            ListView {
                id: strip
                objectName: "returnPhotoStrip"
                readonly property var urls: ReturnController.photoUrls(card.record)
                visible: strip.urls.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: strip.urls
                delegate: ImageWidget {
                    required property string modelData
                    required property int index
                    objectName: "returnPhoto_" + index
                    width: 100
                    height: 100
                    borderRadius: 5
                    url: modelData
                    name: qsTr("Show the picture")
                    errorWidget: Component {
                        NotFoundWidget {}
                    }
                    onTapped: tappedUrl => {
                        const view = viewer.createObject(card, { "photo": tappedUrl, "photos": strip.urls }) as Popup
                        view.open()
                    }
                }
            }

            Label {
                textFormat: Text.PlainText
                objectName: "returnDescription"
                visible: card.record.description.length > 0
                Layout.fillWidth: true
                padding: 6
                text: card.record.description
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                background: Rectangle {
                    color: Qt.rgba(0.68, 0.85, 0.9, 0.2)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Reason")
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "returnReason"
                    text: ReturnController.reasonText(card.record.reasonId, true)
                    font.bold: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Action")
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "returnAction"
                    text: ReturnController.actionText(card.record.actionId, true)
                    font.bold: true
                }
            }
            // Each row 10 below the item above it, as its margin was.
            Column {
                Layout.fillWidth: true
                topPadding: 10
                spacing: 16
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: ReturnController.staffRows(card.record)
                    delegate: ItemDelegate {
                        id: person
                        required property cardInfoRow modelData
                        objectName: "returnStaff_" + person.modelData.label
                        width: parent ? parent.width : 0
                        topPadding: 2
                        bottomPadding: 2
                        onClicked: UserClicks.userClick(person, ReturnController.staffMember(card.record, person.modelData.userId), false)
                        contentItem: RowLayout {
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: person.modelData.label
                            }
                            Label {
                                textFormat: Text.PlainText
                                objectName: "value"
                                text: person.modelData.value
                                font.bold: true
                            }
                        }
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Date created") + ": " + ReturnController.createdText(card.record)
                color: "grey"
            }
            Flow {
                objectName: "returnCardButtons"
                visible: !card.shownOnItsPage
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "returnEdit"
                    visible: card.isAdmin && ReturnController.canEdit(card.record)
                    text: qsTr("Edit")
                    onClicked: ReturnController.edit(card.record)
                }
                Button {
                    objectName: "returnCancel"
                    visible: card.isAdmin && ReturnController.canCancel(card.record)
                    text: qsTr("Cancel")
                    flat: true
                    Material.foreground: Material.Red
                    onClicked: card.ask("cancel")
                }
                Button {
                    objectName: "returnStep"
                    visible: card.isAdmin && ReturnController.canStep(card.record)
                             && ReturnController.statusOf(card.record) < ReturnStatus.Validated
                    highlighted: true
                    text: card.record.getActionText()
                    onClicked: card.ask("step")
                }
                Button {
                    objectName: "returnShare"
                    visible: card.showLinks && card.known
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(ReturnController.cardLink(card.record), "")
                }
                Button {
                    objectName: "returnView"
                    visible: card.showLinks && card.known && ReturnController.shopIdOf(card.record) > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(card.record) + "/returns/"
                                         + ReturnController.keyOf(card.record) + "?&shop_id=" + ReturnController.shopIdOf(card.record))
                }
                Button {
                    objectName: "returnViewOrder"
                    visible: card.showLinks && card.known && ReturnController.orderIdOf(card.record) > 0
                    flat: true
                    text: qsTr("View Order")
                    onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(card.record) + "/orders/"
                                         + ReturnController.orderIdOf(card.record) + "?&shop_id=" + ReturnController.shopIdOf(card.record))
                }
            }
        }
    }

    Component {
        id: viewer
        Popup {
            id: view
            property string photo: ""
            property var photos: []
            parent: Overlay.overlay
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            modal: true
            closePolicy: Popup.CloseOnEscape
            onClosed: destroy()
            contentItem: PageSlot {
                url: "qrc:/Quorvel/Products/PhotoViewPage.qml"
                title: qsTr("Preview")
                properties: ({ "photo": view.photo, "photos": view.photos, "host": view })
            }
        }
    }

    WorkflowConfirm {
        id: confirm
        property string kind: ""
        onConfirmed: {
            if (confirm.kind === "step")
                ReturnController.action(card.record, false)
            else
                ReturnController.cancel(card.record)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "returnCardSharePopup"
    }
}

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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    details: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property ReturnShopWidget host: card as ReturnShopWidget // qmllint disable unqualified
            spacing: 6
            // Unbound like the file's other components (Qt 6.4's loaders and sheets
            // cannot build bound ones), the linter cannot follow the file's ids into
            // these rows: those lines switch it off.
            Repeater {
                model: bodyRoot.host.showItems ? ReturnController.linesOf(bodyRoot.host.record) : []
                delegate: RowLayout {
                    id: line
                    required property returnProduct modelData
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.getTitle()
                        maximumLineCount: card.shownOnItsPage ? 4 : 2 // qmllint disable unqualified
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                    Label {
                        text: ReturnController.lineText(line.modelData)
                    }
                }
            }

            // The receipts and pictures; a tap shows them full screen.
            ListView {
                id: strip
                objectName: "returnPhotoStrip"
                readonly property var urls: ReturnController.photoUrls(bodyRoot.host.record)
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
                objectName: "returnDescription"
                visible: bodyRoot.host.record.description.length > 0
                Layout.fillWidth: true
                padding: 6
                text: bodyRoot.host.record.description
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
                    objectName: "returnReason"
                    text: ReturnController.reasonText(bodyRoot.host.record.reasonId, true)
                    font.bold: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTr("Action")
                }
                Label {
                    objectName: "returnAction"
                    text: ReturnController.actionText(bodyRoot.host.record.actionId, true)
                    font.bold: true
                }
            }
            Repeater {
                model: ReturnController.staffRows(bodyRoot.host.record)
                delegate: ItemDelegate {
                    id: person
                    required property cardInfoRow modelData
                    objectName: "returnStaff_" + person.modelData.label
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    topPadding: 2
                    bottomPadding: 2
                    onClicked: UserClicks.userClick(person, ReturnController.staffMember(card.record, person.modelData.userId), false) // qmllint disable unqualified
                    contentItem: RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: person.modelData.label
                        }
                        Label {
                            objectName: "value"
                            text: person.modelData.value
                            font.bold: true
                        }
                    }
                }
            }
            Label {
                text: qsTr("Date created") + ": " + ReturnController.createdText(bodyRoot.host.record)
                color: "grey"
            }
            Flow {
                objectName: "returnCardButtons"
                visible: !bodyRoot.host.shownOnItsPage
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "returnEdit"
                    visible: bodyRoot.host.isAdmin && ReturnController.canEdit(bodyRoot.host.record)
                    text: qsTr("Edit")
                    onClicked: ReturnController.edit(bodyRoot.host.record)
                }
                Button {
                    objectName: "returnCancel"
                    visible: bodyRoot.host.isAdmin && ReturnController.canCancel(bodyRoot.host.record)
                    text: qsTr("Cancel")
                    flat: true
                    Material.foreground: Material.Red
                    onClicked: bodyRoot.host.ask("cancel")
                }
                Button {
                    objectName: "returnStep"
                    visible: bodyRoot.host.isAdmin && ReturnController.canStep(bodyRoot.host.record)
                             && ReturnController.statusOf(bodyRoot.host.record) < ReturnStatus.Validated
                    highlighted: true
                    text: bodyRoot.host.record.getActionText()
                    onClicked: bodyRoot.host.ask("step")
                }
                Button {
                    objectName: "returnShare"
                    visible: bodyRoot.host.showLinks && bodyRoot.host.known
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(ReturnController.cardLink(card.record), "") // qmllint disable unqualified
                }
                Button {
                    objectName: "returnView"
                    visible: bodyRoot.host.showLinks && bodyRoot.host.known && ReturnController.shopIdOf(bodyRoot.host.record) > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(bodyRoot.host.record) + "/returns/"
                                         + ReturnController.keyOf(bodyRoot.host.record) + "?&shop_id=" + ReturnController.shopIdOf(bodyRoot.host.record))
                }
                Button {
                    objectName: "returnViewOrder"
                    visible: bodyRoot.host.showLinks && bodyRoot.host.known && ReturnController.orderIdOf(bodyRoot.host.record) > 0
                    flat: true
                    text: qsTr("View Order")
                    onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(bodyRoot.host.record) + "/orders/"
                                         + ReturnController.orderIdOf(bodyRoot.host.record) + "?&shop_id=" + ReturnController.shopIdOf(bodyRoot.host.record))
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

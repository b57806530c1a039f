pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// A promotion's public page: its name, its countdown to the start and then
// to the end (or "This promotion has ended"), its share link, and its
// offers on the listings page given the promotion. A promotion that cannot
// be fetched shows "Promotion not found".
RecordDetailsPage {
    id: page
    objectName: "promotionView"

    readonly property string promotionId: String(page.routeParams["promotionId"] || "")
    readonly property promotion current: PromotionController.promotion
    // The time the countdown and the phase read (none: the controller's).
    property CountdownClock clock: null
    // Rises every second: the phase is read again.
    property int tick: 0
    readonly property string phase: page.tick >= 0 ? PromotionController.phaseAt(page.current,
        page.clock && !isNaN(page.clock.fixed.getTime()) ? page.clock.fixed : PromotionController.now()) : ""

    Component.onCompleted: PromotionController.open(page.promotionId)
    Timer {
        interval: 1000
        repeat: true
        running: page.phase !== "ended"
        onTriggered: page.tick++
    }
    Connections {
        target: page.clock
        function onFixedChanged() {
            page.tick++
        }
    }

    titleText: page.current.name.length > 0 ? page.current.name : qsTr("Promotion")
    backName: "promotionViewBack"
    openState: PromotionController.openState
    busy: PromotionController.busy
    missingTitle: qsTr("Promotion not found")
    bodyWidth: 1400
    bodySpace: 20
    onBackClicked: Shell.back()

    actions: ToolButton {
        objectName: "promotionViewShare"
        text: qsTr("Share")
        onClicked: sharePopup.open()
    }

    body: ColumnLayout {
        id: bodyColumn
        // The listings page's properties, read here: inside the slot, `page` is the slot's page.
        readonly property var sellsProperties: ({ "promotionId": PromotionController.idOf(page.current),
                                                  "promotion": page.current, "full": true,
                                                  "isChild": true, "params": page.routeParams })
        // Read here: inside the slot below, "page" is the slot's own page
        // (the listings), which tied the listings' height to itself.
        readonly property real viewHeight: page.height
        readonly property bool ended: page.phase === "ended"
        // The listings' own head shows the banner, name, description, countdown and the
        // not-started notice: this page's own are left out then.
        readonly property bool listingsHead: page.current.photoUrl.length > 0 && !bodyColumn.ended
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            Label {
                textFormat: Text.PlainText
                objectName: "promotionViewReduction"
                Layout.fillWidth: true
                text: page.current.reductionType === "percentage" ? DisplayRules.reductionText(page.current.reduction) : "-" + page.current.reduction
                font.pixelSize: 20
                font.bold: true
                color: Material.color(Material.Red)
            }
            Label {
                objectName: "promotionViewEnded"
                visible: page.phase === "ended"
                text: qsTr("This promotion has ended")
                color: Material.color(Material.Red)
            }
            Label {
                textFormat: Text.PlainText
                objectName: "promotionViewPhase"
                visible: page.phase !== "ended" && !bodyColumn.listingsHead
                text: page.phase === "upcoming" ? qsTr("Starts in") : qsTr("Ends in")
            }
            CountdownWidget {
                objectName: "promotionViewCountdown"
                visible: page.phase !== "ended" && !bodyColumn.listingsHead
                promotion: page.current
                clock: page.clock
                strict: false
                navigable: false
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            visible: page.current.description.length > 0 && !bodyColumn.listingsHead
            text: page.current.description
            wrapMode: Text.Wrap
        }
        // An ended promotion shows its banner, name and dates, and no offers.
        ColumnLayout {
            objectName: "promotionViewEndedPage"
            visible: page.phase === "ended"
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 10
            ImageWidget {
                objectName: "promotionViewBanner"
                visible: page.current.photoUrl.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 250
                url: page.current.photoUrl
                zoomable: true
                errorWidget: NotFoundWidget {}
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                text: page.current.name
                font.bold: true
                font.pointSize: 16
            }
            Label {
                textFormat: Text.PlainText
                objectName: "promotionViewDates"
                Layout.alignment: Qt.AlignHCenter
                text: Helpers.formatDateToLocale(page.current.dateStart(), LanguageService.language) + " - "
                      + Helpers.formatDateToLocale(page.current.dateEnd(), LanguageService.language)
            }
            Button {
                objectName: "promotionViewEndedBack"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: qsTr("Back")
                onClicked: Shell.back()
            }
        }
        PageSlot {
            id: sellsSlot
            objectName: "promotionViewSells"
            wanted: !bodyColumn.ended
            visible: !bodyColumn.ended
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(400, bodyColumn.viewHeight - 160)
            url: "qrc:/Quorvel/Sells/SellsPage.qml"
            properties: bodyColumn.sellsProperties
        }
        // A promotion that starts while its page is open shows its listings
        // then, by this page's clock, without waiting for "Reload".
        Binding {
            target: sellsSlot.page
            when: sellsSlot.page !== null
            property: "notStarted"
            value: page.phase === "upcoming"
        }
    }

    SharePopup {
        id: sharePopup
        objectName: "promotionSharePopup"
        link: PromotionController.shareLink(page.current, true)
    }
}

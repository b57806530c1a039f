pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Promotions
import Quorvel.Records
import Quorvel.Widgets

// A shop's promotions as visitors see them: the search field and one strip
// of offers per running promotion, with its countdown and its page behind
// "See all". The list is its own, not the owner's: nothing the owner
// filters or drafts shows here.
ColumnLayout {
    id: publicList
    objectName: "promotionsPublic"

    required property int shopId

    PublicPromotions {
        id: running
        objectName: "publicPromotions"
    }

    function reload() {
        running.shopId = publicList.shopId
        running.load()
    }

    Component.onCompleted: publicList.reload()
    onShopIdChanged: publicList.reload()

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 8
        TextField {
            id: search
            objectName: "promotionsPublicSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Search...")
            text: running.searchTerm
            onTextEdited: running.searchTerm = search.text
            onAccepted: running.load()
        }
        ToolButton {
            objectName: "promotionsPublicFilter"
            text: "\u2637"
            Accessible.name: qsTr("Filter")
            font.pixelSize: 20
            onClicked: filterSheet.open()
        }
        ToolButton {
            objectName: "promotionsPublicScan"
            text: "\u{1F4F7}"
            Accessible.name: qsTr("Scan")
            onClicked: scanner.open()
        }
    }
    // The date filter's chip; its cross turns the filter off.
    RowLayout {
        visible: running.filterByDate
        Layout.leftMargin: 8
        Label {
            text: qsTr("Filters: ")
            font.bold: true
        }
        Button {
            objectName: "promotionsPublicDateChip"
            text: Helpers.formatDateToLocale(running.dateStart, LanguageService.language, false) + " - "
                  + Helpers.formatDateToLocale(running.dateEnd, LanguageService.language, false) + "  \u2715"
            palette.button: "#4FC3F7"
            palette.buttonText: "white"
            onClicked: {
                running.filterByDate = false
                running.load()
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "promotionsPublicTotal"
        visible: running.total > 0
        Layout.leftMargin: 8
        text: Translator.fillText(qsTr("Total: @total"), { total: running.total })
        font.bold: true
        font.pointSize: 16
    }
    // Once a reply has said there are none.
    ColumnLayout {
        objectName: "promotionsPublicEmpty"
        visible: running.total === 0 && !running.loading && running.asked
        Layout.fillWidth: true
        Layout.topMargin: 40
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "\u26A1\u20E0"
            font.pixelSize: 40
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sorry, no promotions at the moment")
            font.bold: true
        }
    }
    ListView {
        id: list
        objectName: "promotionsPublicList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: running.promotions
        delegate: PromotionSellsPreviewWidget {
            id: strip
            required property promotion record
            width: list.width
            promotion: strip.record
            type: ""
        }
        footer: listFoot.view
        ViewPart {
            id: listFoot
            part: Item {
                width: list.width
                height: 70
            }
        }
        onMovementEnded: {
            if (list.atYEnd && list.count > 0 && !running.loading)
                running.more()
        }
    }

    ScannerPage {
        id: scanner
        objectName: "promotionsPublicScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        qrOnly: true
        onFinished: code => {
            if (code !== "-1" && code.length > 0)
                Helpers.openLink(code)
        }
    }

    FilterSheet {
        id: filterSheet
        namePrefix: "promotionsPublic"
        initialChildSize: 0.9
        onResetClicked: running.reset()
        onApplyClicked: running.load()
        body: RowLayout {
            spacing: 10
            DateFieldWidget {
                objectName: "promotionsPublicStart"
                Layout.fillWidth: true
                Layout.margins: 12
                label: qsTr("Date start")
                date: running.dateStart
                onChanged: value => {
                    running.filterByDate = true
                    running.dateStart = value
                }
            }
            DateFieldWidget {
                objectName: "promotionsPublicEnd"
                Layout.fillWidth: true
                Layout.margins: 12
                label: qsTr("Date end")
                date: running.dateEnd
                onChanged: value => {
                    running.filterByDate = true
                    running.dateEnd = value
                }
            }
        }
    }
}

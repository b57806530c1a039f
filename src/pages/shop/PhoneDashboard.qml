import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// Rows and cards are made by views, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids.
// qmllint disable unqualified

// The shop's board of figures. Below 600 px of window width the narrow
// column: the staff header, the notices of a young shop, the order
// statistics, the rows of cards and the Online/Offline choice. From 600 px one sideways row of cards, the head of the wide
// dashboards. Every card, right and figure follows the current shop.
// Only the form shown is made, the order statistics only while they show,
// and the strip's cards as they come into view; the cards are made again
// only when their number changes, a change of the board otherwise
// refreshes their figures.
ColumnLayout {
    id: dashboard
    objectName: "phoneDashboard"

    required property shop shop
    property int windowWidth: dashboard.Window.window ? dashboard.Window.window.width : dashboard.width
    readonly property bool narrow: dashboard.windowWidth < 600
    readonly property bool dark: Material.theme === Material.Dark
    // The cards of the form shown, read once for each change of the board.
    readonly property var stripCards: dashboard.narrow ? [] : board.stripCards
    readonly property var phoneRows: dashboard.narrow ? board.phoneRows : []

    spacing: 12

    ShopBoard {
        id: board
    }

    // The strip.
    Loader {
        active: !dashboard.narrow
        visible: !dashboard.narrow
        Layout.fillWidth: true
        Layout.preferredHeight: 80
        Layout.margins: 12
        // A view, not a row of them all: an owner's strip holds sixteen
        // cards, of which a window shows a handful; the others are made as
        // the strip is scrolled to them, not before the first frame.
        sourceComponent: ListView {
            objectName: "dashboardStrip"
            orientation: ListView.Horizontal
            spacing: 12
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            model: dashboard.stripCards.length
            delegate: DashboardCard {
                required property int index
                entry: dashboard.stripCards[index]
                dark: dashboard.dark
                onClicked: board.openCard(String(entry.key), false)
            }
        }
    }

    // The narrow column.
    Loader {
        active: dashboard.narrow
        visible: dashboard.narrow
        Layout.fillWidth: true
        Layout.margins: 12
        sourceComponent: narrowColumn
    }

    Component {
        id: narrowColumn
        ColumnLayout {
            spacing: 12

            Dialog {
                id: verifyDialog
                objectName: "verifyDialog"
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                title: qsTr("Do you have a promoter's code?")
                standardButtons: Dialog.Cancel | Dialog.Ok
                onAboutToShow: promoterCode.text = ""
                onAccepted: ShopController.submitVerification(promoterCode.text)
                ColumnLayout {
                    anchors.fill: parent
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTr("Please support them by entering the code below")
                    }
                    TextField {
                        id: promoterCode
                        objectName: "promoterCode"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Enter the promoter's code")
                        onTextEdited: promoterCode.text = promoterCode.text.toUpperCase()
                    }
                }
            }

            RowLayout {
                objectName: "staffHeader"
                visible: board.showStaffHeader
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    width: 40
                    height: 40
                    radius: 8
                    color: "#e0e0e0"
                    clip: true
                    Image {
                        anchors.fill: parent
                        source: board.staffAvatar
                        visible: board.staffAvatar.length > 0
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 40
                        sourceSize.height: 40
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        text: board.staffName || " "
                        font.weight: Font.Medium
                    }
                    Label {
                        Layout.fillWidth: true
                        text: board.staffRoles || " "
                        font.pixelSize: 12
                        font.weight: Font.Light
                        elide: Text.ElideRight
                    }
                }
                Label {
                    visible: board.staffBranch.length > 0
                    text: board.staffBranch || " "
                    color: "white"
                    padding: 6
                    background: Rectangle {
                        radius: 12
                        color: "#1e88e5"
                    }
                }
            }

            Pane {
                objectName: "verificationNotice"
                visible: board.showVerification
                Layout.fillWidth: true
                background: Rectangle {
                    radius: 8
                    color: "#fff3e0"
                }
                ColumnLayout {
                    anchors.fill: parent
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        color: "#e65100"
                        text: qsTr("Users prefer shops that are verified. Get verified to increase visibility, build trust, and boost sales. Submit your shop today!")
                    }
                    Button {
                        objectName: "submitVerification"
                        Layout.alignment: Qt.AlignHCenter
                        flat: true
                        text: qsTr("Submit for verification")
                        onClicked: verifyDialog.open()
                    }
                }
            }

            Pane {
                objectName: "noProductNotice"
                visible: board.showNoProduct
                Layout.fillWidth: true
                background: Rectangle {
                    radius: 8
                    color: "#e3f2fd"
                }
                Label {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#1565c0"
                    text: qsTr("You have not added any product yet. Please add a product to your shop below by tapping on 'Add new product'.")
                }
            }

            Loader {
                active: board.showOrderStatistics
                visible: board.showOrderStatistics
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                sourceComponent: StatisticsPanel {
                    objectName: "orderStatisticsPanel"
                    title: qsTr("Orders")
                    periods: board.orderDashboardPeriods
                    fetchOf: function(groupBy, dateType) { return board.chartFetch(groupBy, dateType) }
                }
            }

            Repeater {
                model: dashboard.phoneRows.length
                delegate: RowLayout {
                    id: cardRow
                    required property int index
                    readonly property var cards: dashboard.phoneRows[cardRow.index]
                    Layout.fillWidth: true
                    spacing: 12
                    Repeater {
                        model: cardRow.cards.length
                        delegate: DashboardCard {
                            required property int index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            entry: cardRow.cards[index]
                            dark: dashboard.dark
                            onClicked: board.openCard(String(entry.key), true)
                        }
                    }
                }
            }

            Button {
                objectName: "importData"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                visible: board.shopId > 0
                text: qsTr("Import data")
                onClicked: Router.to("/businesses/" + board.shopId + "/import")
            }
            ModeToggle {
                objectName: "modeToggle"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                mode: board.mode
                onChosen: function(mode) { board.mode = mode }
            }
            Item {
                Layout.preferredHeight: 250
            }
        }
    }
}

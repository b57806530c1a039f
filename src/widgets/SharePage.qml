import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// A link shown as a QR code for another person to scan from the screen, and,
// when the caller sets `canShare`, a "Share" button that emits shared().
//
// The page is closed with the back control: as a routed page it goes back
// through the router; wherever it is shown, closeRequested() lets its holder
// close it.
Page {
    id: page
    objectName: "sharePage"

    property string link: ""
    // Whether the holder handles shared(); false: no "Share" button.
    property bool canShare: false

    signal shared()
    signal closeRequested()

    readonly property var symbol: QrCodeEncoder.encode(link)
    function share() {
        if (canShare)
            shared()
    }

    header: ToolBar {
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ToolButton {
                objectName: "shareBack"
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: {
                    page.closeRequested()
                    if (page.StackView.view)
                        Shell.back()
                }
            }
            Label {
                objectName: "shareTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Share")
                font.pixelSize: 20
                font.weight: Font.Medium
            }
        }
    }

    Rectangle {
        id: box
        objectName: "shareCodeBox"
        anchors.centerIn: parent
        width: 340
        height: width
        color: "white"

        Canvas {
            id: code
            objectName: "shareCode"
            anchors.fill: parent
            anchors.margins: 20
            readonly property int modules: page.symbol.size
            readonly property string bits: page.symbol.modules
            onBitsChanged: requestPaint()
            onWidthChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const n = modules
                if (n <= 0)
                    return
                // Whole pixels per module keep the squares sharp; the code
                // is centred in what is left over.
                const cell = Math.max(1, Math.floor(Math.min(width, height) / n))
                const offset = Math.floor((Math.min(width, height) - cell * n) / 2)
                ctx.fillStyle = "black"
                for (let y = 0; y < n; ++y) {
                    for (let x = 0; x < n; ++x) {
                        if (bits.charAt(y * n + x) === "1")
                            ctx.fillRect(offset + x * cell, offset + y * cell, cell, cell)
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: page.canShare ? shareButton.implicitHeight + 24 : 0
        Button {
            id: shareButton
            objectName: "shareButton"
            visible: page.canShare
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 340)
            highlighted: true
            text: qsTr("Share")
            onClicked: page.share()
        }
    }
}

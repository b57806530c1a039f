import QtQuick
import Quorvel.Printing
import Quorvel.Widgets

// The sheet's content is made by a loader, unbound to this file.
// qmllint disable unqualified

// Answers the questions "which Bluetooth printer?" that come up while a
// document waits to be sent: the printer picker in a sheet over the screen.
// A pick answers with the device; closing the sheet answers none. Without an
// owner it answers for the prints no page asked for (push messages).
Item {
    id: host

    property QtObject owner: null
    property int pendingId: 0

    function finish(address: string, name: string) {
        if (host.pendingId === 0)
            return
        const id = host.pendingId
        host.pendingId = 0
        requests.answer(id, address, name)
    }

    BluetoothPromptRequests {
        id: requests
        owner: host.owner
        onAsk: question => {
            // One question at a time: a newer one replaces an open one.
            host.finish("", "")
            host.pendingId = question
            sheet.active = true
            const opened = sheet.item as BottomSheet
            opened.open()
        }
    }

    // Made at the first question.
    Loader {
        id: sheet
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            BottomSheet {
                id: bottomSheet
                objectName: "bluetoothPromptSheet"
                showTop: false
                initialChildSize: 0.5
                // Discovery runs only while the sheet is open.
                content: bottomSheet.visible ? picker : null
                onClosed: host.finish("", "")
            }
        }
    }

    Component {
        id: picker
        BluetoothPrinterPicker {
            objectName: "bluetoothPromptPicker"
            width: parent ? parent.width : host.width
            onPicked: (address, name) => {
                host.finish(address, name)
                const shown = sheet.item as BottomSheet
                shown.close()
            }
        }
    }
}

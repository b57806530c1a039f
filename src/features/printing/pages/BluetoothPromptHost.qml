import QtQuick
import Quorvel.Printing
import Quorvel.Widgets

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
            if (sheet.status === Loader.Null)
                sheet.setSource("qrc:/Quorvel/Printing/BluetoothPromptSheet.qml", { host: host })
            const opened = sheet.item as BottomSheet
            opened.open()
        }
    }

    // Made at the first question, from its own file: the sheet and the
    // picker are not even read before then.
    Loader {
        id: sheet
        anchors.fill: parent
    }
}

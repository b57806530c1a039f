import QtQuick
import QtQuick.Controls
import Quorvel.Chat
import QtQuick.Controls.Material
import Quorvel.Widgets

// A text with its web and e-mail addresses as blue links. A tapped link
// opens only as http(s) or mailto; one off the service's own host is
// confirmed first.
Label {
    id: linkify
    objectName: "linkify"

    property string content: ""
    property string pendingLink: ""

    wrapMode: Text.Wrap
    textFormat: Text.StyledText
    text: {
        let out = ""
        for (const run of ChatViews.linkRuns(linkify.content)) {
            const shown = String(run.text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/\n/g, "<br>")
            out += run.link.length > 0 ? "<a href=\"" + encodeURI(run.link) + "\">" + shown + "</a>" : shown
        }
        return out
    }
    linkColor: "#2196F3"
    onLinkActivated: link => {
        const address = decodeURI(link)
        const kind = ChatViews.linkKind(address)
        if (kind === "open")
            ChatViews.openMessageLink(address)
        else if (kind === "confirm") {
            linkify.pendingLink = address
            confirm.open()
        }
    }

    Dialog {
        id: confirm
        objectName: "linkConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Open this link?")
        Label {
            textFormat: Text.PlainText
            objectName: "linkConfirmAddress"
            width: Math.min(360, linkify.Window.width - 64)
            wrapMode: Text.WrapAnywhere
            text: linkify.pendingLink
        }
        standardButtons: Dialog.Ok | Dialog.Cancel
        // Its flat buttons are drawn in the accent: lightened on the dark look
        // until they read on its dialog colour.
        Material.accent: Themes.ink(Themes.accent, confirm.Material.theme === Material.Dark)
        onAccepted: ChatViews.openMessageLink(linkify.pendingLink)
    }
}

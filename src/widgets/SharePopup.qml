pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The share page over the whole window: `link` as a code to scan and, when
// there is a `message`, a "Share" button that hands it on; or a product's
// link, asked of the catalogue. A desktop has no
// share sheet, so the message goes to the clipboard. The page is made only
// while the popup shows: an empty link has no code to draw.
Popup {
    id: popup
    objectName: "sharePopup"

    property string link: ""
    property string message: ""

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape

    // Opens the page on this link and message.
    function show(link: string, message: string) {
        popup.link = link
        popup.message = message
        popup.open()
    }

    // Asks the catalogue for a product's link (short when asked) and opens
    // on it with its message once it comes.
    function shareProduct(record: product, shortLink: bool) {
        answer.enabled = true
        ProductController.share(record, shortLink)
    }
    Connections {
        id: answer
        target: ProductController
        enabled: false
        function onShareRequested(link: string, text: string) {
            answer.enabled = false
            popup.show(link, text)
        }
    }

    // The same for a collection, asked of the collection controller.
    function shareCollection(record: collection, shortLink: bool) {
        collectionAnswer.enabled = true
        CollectionController.share(record, shortLink)
    }
    Connections {
        id: collectionAnswer
        target: CollectionController
        enabled: false
        function onShareRequested(link: string, text: string) {
            collectionAnswer.enabled = false
            popup.show(link, text)
        }
    }

    // The same for a wish, asked of the wish controller.
    function shareWish(record: wish) {
        wishAnswer.enabled = true
        WishController.shareWish(record)
    }
    Connections {
        id: wishAnswer
        target: WishController
        enabled: false
        function onShareRequested(link: string, text: string) {
            wishAnswer.enabled = false
            popup.show(link, text)
        }
    }

    contentItem: BoundLoader {
        active: popup.visible
        sourceComponent: SharePage {
            link: popup.link
            canShare: popup.message !== ""
            onShared: {
                clipboard.text = popup.message
                clipboard.selectAll()
                clipboard.copy()
                MessageService.showSuccess(qsTr("Copied"))
            }
            onCloseRequested: popup.close()
        }
    }

    TextEdit {
        id: clipboard
        visible: false
    }
}

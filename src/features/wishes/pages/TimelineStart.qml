pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets

// What both timelines do once their first frame is drawn: back to the page
// the user left, and, signed in, the friends from the address book (then the
// timeline again while still empty), the timeline and the own wishes.
QtObject {
    id: start

    property bool waitingForFriends: false

    function run(pager: var) {
        const index = WishController.tabIndex
        if (index > 0 && WishController.wishes.count >= index)
            pager.showPage(index)
        if (!Shell.signedIn)
            return
        start.waitingForFriends = true
        ContactController.fetchContacts()
        WishController.loadWishes()
        WishController.loadMyWishes()
    }

    readonly property Connections friends: Connections {
        target: ContactController
        function onContactsChanged() {
            if (start.waitingForFriends && Shell.signedIn && WishController.wishes.count === 0)
                WishController.loadWishes()
            start.waitingForFriends = false
        }
    }
}

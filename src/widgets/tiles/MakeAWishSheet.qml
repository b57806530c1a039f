pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Tiles
import Quorvel.Widgets

// The ways to wish for something, under the service's own contacts. A guest
// who picks one sees the sheet close and the onboarding open; otherwise
// what the way opens stands over the sheet, which stays open beneath.
BottomSheet {
    id: sheet
    objectName: "makeAWishSheet"

    // Where "Create a wishlist" leads; empty: the new wish-list dialog.
    property string wishListRoute: ""

    showTop: false
    initialChildSize: 0.4
    content: Component {
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            ContactUs {
                width: parent.width
            }
            MenuSeparator {
                width: parent.width
            }
            WishWays {
                x: 16
                width: parent.width - 32
                wishListRoute: sheet.wishListRoute
                onLeaving: sheet.close()
            }
            Item {
                width: 1
                height: 16
            }
        }
    }
}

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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        Column {
            id: bodyRoot
            readonly property MakeAWishSheet host: sheet as MakeAWishSheet // qmllint disable unqualified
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
                wishListRoute: bodyRoot.host.wishListRoute
                onLeaving: bodyRoot.host.close()
            }
            Item {
                width: 1
                height: 16
            }
        }
    }
}

import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// The components of this file are made by loaders, which on this Qt cannot
// make components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// A person's wish lists over the blurred window, from a grid cell's tap.
DialogWidget {
    id: dialog
    objectName: "userCollectionsDialog"

    property user user

    onClosed: destroy()

    content: Component {
        Loader {
            width: dialog.width
            height: dialog.height
            active: dialog.visible
            sourceComponent: UserCollections {
                width: dialog.width
                height: dialog.height
                user: dialog.user
            }
        }
    }
}
